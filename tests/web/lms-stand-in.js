// An LMS stand-in on a loopback static server: scorm-again (test-only) implements the LMS side of
// SCORM 1.2 or 2004 in a page that shows the course in a frame, as an LMS does. Every call the
// course makes is logged with the LMS's error code after it; commits arrive at the server.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const scormAgain = path.dirname(require.resolve('scorm-again')); // its dist folder

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css',
  '.png': 'image/png', '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8', '.xml': 'application/xml' };

const apiOf = {
  '1.2': { bundle: 'scorm12.js', make: 'Scorm12API', object: 'API', lastError: 'LMSGetLastError',
    calls: ['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish', 'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic'] },
  2004: { bundle: 'scorm2004.js', make: 'Scorm2004API', object: 'API_1484_11', lastError: 'GetLastError',
    calls: ['Initialize', 'GetValue', 'SetValue', 'Commit', 'Terminate', 'GetLastError', 'GetErrorString', 'GetDiagnostic'] },
};

// The LMS's page for one scenario: {version, data (flattened cmi to start from), faults:
// {initialize: 'false'|'throw', throws: call name}}.
function lmsPage(id, scenario) {
  const a = apiOf[scenario.version];
  const config = JSON.stringify({ ...scenario, ...a, commitUrl: `/commit/${id}` });
  return `<!doctype html><html lang="zh-CN"><meta charset="utf-8"><title>LMS</title>
<style>html,body{margin:0;height:100%}iframe{border:0;width:100%;height:100%;display:block}</style>
<script src="/scorm-again/${a.bundle}"></script>
<script>
'use strict';
const scenario = ${config};
const api = new window[scenario.make]({ lmsCommitUrl: scenario.commitUrl, autocommit: false, logLevel: 5 });
if (scenario.data) api.loadFromFlattenedJSON(scenario.data);
const log = (window.lmsLog = []);
const lastError = api[scenario.lastError].bind(api);
for (const name of scenario.calls) {
  const real = api[name].bind(api);
  api[name] = (...args) => {
    const entry = { name, args };
    log.push(entry);
    const faults = scenario.faults || {};
    if (faults.throws === name || (faults.initialize === 'throw' && name === scenario.calls[0])) throw new Error(name + ' broke');
    entry.result = faults.initialize === 'false' && name === scenario.calls[0] ? 'false' : real(...args);
    entry.error = String(lastError());
    return entry.result;
  };
}
window.lmsData = () => JSON.parse(JSON.stringify(api.renderCommitCMI(true))).cmi;
window[scenario.object] = api;
</script>
<iframe src="/course/index.html" title="课程"></iframe></html>`;
}

// → {origin, lms(scenario) → address of its LMS page, commits(address) → bodies received,
// course: address of the site alone, close()}.
async function startStandIn(siteDir) {
  const scenarios = new Map();
  const commits = new Map();
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const send = (status, body, type = 'text/plain') => {
      res.writeHead(status, { 'content-type': type, 'cache-control': 'no-store' });
      res.end(body);
    };
    let m;
    if ((m = url.pathname.match(/^\/commit\/(\d+)$/)) && req.method === 'POST') {
      let body = '';
      req.on('data', (chunk) => (body += chunk));
      req.on('end', () => {
        commits.get(m[1]).push(JSON.parse(body));
        send(200, JSON.stringify({ result: true, errorCode: 0 }), 'application/json');
      });
      return;
    }
    if (url.pathname.endsWith('/favicon.ico')) return send(204, '');
    if ((m = url.pathname.match(/^\/lms\/(\d+)\.html$/)) && scenarios.has(m[1])) return send(200, lmsPage(m[1], scenarios.get(m[1])), types['.html']);
    const [root, rest] = url.pathname.startsWith('/scorm-again/') ? [scormAgain, url.pathname.slice(13)]
      : url.pathname.startsWith('/course/') ? [siteDir, url.pathname.slice(8)] : [null, null];
    if (!root) return send(404, 'not here');
    const file = path.join(root, decodeURIComponent(rest));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) return send(404, 'no such file');
    send(200, fs.readFileSync(file), types[path.extname(file)] || 'application/octet-stream');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  let next = 0;
  return {
    origin,
    course: `${origin}/course/index.html`,
    lms(scenario) {
      const id = String(++next);
      scenarios.set(id, scenario);
      commits.set(id, []);
      return `${origin}/lms/${id}.html`;
    },
    commits: (address) => commits.get(address.match(/\/lms\/(\d+)\.html$/)[1]),
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

module.exports = { startStandIn, apiOf };
