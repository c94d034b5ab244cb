// What every browser test of the web edition shares: the site (built once per run), one Chromium
// per test file, a page that fails its test on any console error or warning and on any request
// that leaves the site's folder or the loopback server, the desktop's state of a scenario, and
// the scenario steps as a learner takes them in the browser.
import { chromium } from 'playwright-core';
import { execFile, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { promisify } from 'node:util';
import { createServer } from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../../..');
export const scenarioDir = path.join(sourceDir, 'tests/scenarios');
export const webDir = path.resolve(here, '..');

// The tool of the build under test: CTest names it; by hand, the default build's.
export function toolPath() {
  const tool = process.env.SERVO_COURSE_TOOL || path.join(sourceDir, 'build/servo-course-tool');
  if (!fs.existsSync(tool))
    throw new Error(`no servo-course-tool at ${tool}: build it, or name it in SERVO_COURSE_TOOL`);
  return tool;
}

const toolEnv = { ...process.env, QT_QPA_PLATFORM: 'offscreen', ASAN_OPTIONS: 'detect_leaks=0' };

// The site: CTest's setup step builds it once per run into SERVO_WEB_SITE; a test run by hand
// builds its own into a temporary folder.
let builtSite = null;
export function site() {
  if (builtSite)
    return builtSite;
  if (process.env.SERVO_WEB_SITE && fs.existsSync(path.join(process.env.SERVO_WEB_SITE, 'index.html'))) {
    builtSite = process.env.SERVO_WEB_SITE;
  } else {
    const dir = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'servo-web-')), 'site');
    execFileSync(toolPath(), ['web', dir], { env: toolEnv, stdio: ['ignore', 'ignore', 'inherit'] });
    process.on('exit', () => fs.rmSync(path.dirname(dir), { recursive: true, force: true }));
    builtSite = dir;
  }
  return builtSite;
}

export const chromiumArgs = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'];

export function launch() {
  return chromium.launch({ executablePath: process.env.SERVO_CHROMIUM || '/usr/bin/chromium', args: chromiumArgs });
}

// A static server on loopback over the site's folder, as any web server would serve it.
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.png': 'image/png', '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8', '.json': 'application/json' };
export async function serve(dir) {
  const root = path.resolve(dir);
  const server = createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const file = path.resolve(root, '.' + decodeURIComponent(url.pathname).replace(/\/$/, '/index.html'));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}/`;
  return { base, close: () => new Promise(resolve => server.close(resolve)) };
}

// Opens the course in a fresh context. Everything the page says on its console at warning or
// error level, every uncaught exception and every request outside the site is collected;
// `faults()` lists them and `check()` throws on any (the tests call it when they are done).
// The page's clock stands still (`liveClock` lets it run): the title screen changes only by the
// scenario's ticks, and `settle` lets the page's own zero-delay timers and frames run.
export async function openCourse(browser, { hash = '', base = null, context: contextOptions = {}, onStart = null, liveClock = false } = {}) {
  const root = site();
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, ...contextOptions });
  const page = await context.newPage();
  const faults = [];
  const requests = [];
  const siteUrl = base || pathToFileURL(root + path.sep).href;
  page.on('console', msg => {
    if (msg.type() === 'error' || msg.type() === 'warning')
      faults.push(`console ${msg.type()}: ${msg.text()}`);
  });
  page.on('pageerror', error => faults.push(`uncaught: ${error.message}`));
  page.on('request', request => {
    const url = request.url();
    requests.push(url);
    if (!url.startsWith(siteUrl) && !url.startsWith('data:') && !url.startsWith('blob:'))
      faults.push(`request outside the site: ${url}`);
  });
  page.on('response', response => {
    if (response.status() >= 400)
      faults.push(`${response.status()} for ${response.url()}`);
  });
  page.on('requestfailed', request => faults.push(`request failed: ${request.url()} ${request.failure()?.errorText}`));
  if (onStart)
    await page.addInitScript(onStart);
  if (!liveClock) {
    await page.clock.install({ time: stillTime });
    await page.clock.pauseAt(stillTime + 1000);
  }
  await page.goto(siteUrl + 'index.html' + hash);
  await page.waitForFunction(() => window.servoCourse && typeof window.servoCourse.state === 'function');
  await page.evaluate(() => document.fonts.ready);
  return {
    page, context, requests,
    faults: () => faults.slice(),
    check() {
      if (faults.length)
        throw new Error(`the page reported:\n  ${faults.join('\n  ')}`);
    },
    close: () => context.close(),
  };
}

// Scenario files, by name (the file name without .json).
export function scenarios() {
  return fs.readdirSync(scenarioDir).filter(f => f.endsWith('.json')).sort()
    .map(f => ({ name: f.slice(0, -5), file: path.join(scenarioDir, f),
                 steps: JSON.parse(fs.readFileSync(path.join(scenarioDir, f), 'utf8')) }));
}

// The golden states: one scenario per window and state the desktop's golden renders show.
export function goldenScenarios() {
  const golden = new Set(fs.readdirSync(path.join(sourceDir, 'tests/golden/800x600'))
    .filter(f => f.endsWith('.png')).map(f => f.slice(0, -4)));
  return scenarios().filter(s => golden.has(s.name));
}

const stillTime = Date.UTC(2026, 0, 5, 8, 0, 0);

const run = promisify(execFile);
// The desktop's state after a scenario, from `servo-course-tool state`.
export async function desktopState(file) {
  const { stdout } = await run(toolPath(), ['state', '--scenario', file], { env: toolEnv, maxBuffer: 1 << 24 });
  return JSON.parse(stdout);
}

// Runs `work` over the items, at most `width` at once, keeping the order of the results.
export async function inParallel(items, width, work) {
  const results = new Array(items.length);
  let next = 0;
  await Promise.all(Array.from({ length: width }, async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await work(items[i]);
    }
  }));
  return results;
}

// The desktop's key names as the browser's.
const keyNames = { Return: 'Enter', Down: 'ArrowDown', Up: 'ArrowUp', Left: 'ArrowLeft', Right: 'ArrowRight',
  Escape: 'Escape', Space: 'Space', Tab: 'Tab', Ctrl: 'Control', PgUp: 'PageUp', PgDown: 'PageDown' };
export function browserKey(name) {
  return name.split('+').map(part => keyNames[part] || part).join('+');
}

// Colour pairs of the course's own design that stay as the desktop shows them (foreground on
// background), each with where it occurs; docs/web.md lists the same.
export const keptColours = new Map([
  ['#ffff00 on #c0c0c0', 'the signal pages\' explanation frames: yellow captions on grey, 1.69:1'],
  ['#ff0000 on #ffffff', 'the block diagram\'s red labels on white, 4.0:1'],
]);

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// What axe-core finds wrong on the page as it stands, one line per element, but for the
// course's own colours above.
export async function axeFaults(page) {
  if (!await page.evaluate(() => !!window.axe))
    await page.addScriptTag({ path: axePath });
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'], preload: false });
    return result.violations.map(v => ({ id: v.id, nodes: v.nodes.map(n => ({ target: n.target.join(' '),
      colours: n.any.map(a => a.data && a.data.fgColor ? `${a.data.fgColor} on ${a.data.bgColor}` : null).find(Boolean) })) }));
  });
  const faults = [];
  for (const v of found)
    for (const n of v.nodes)
      if (!(v.id === 'color-contrast' && keptColours.has(n.colours)))
        faults.push(`axe ${v.id}: ${n.target}${n.colours ? ` (${n.colours})` : ''}`);
  return faults;
}

// A CSS selector for an attribute value.
export function attr(name, value) {
  return `[${name}="${value.replace(/["\\]/g, '\\$&')}"]`;
}

// One scenario step as the learner takes it in the browser.
export async function step(page, s) {
  if (s.enter)
    await page.evaluate(() => window.servoCourse.enter());
  else if (s.tick)
    await page.evaluate(n => { for (let i = 0; i < n; ++i) window.servoCourse.tick(); }, s.tick);
  else if (s.menu) // as choosing it: a greyed item does nothing
    await page.evaluate(sel => document.querySelector(sel).click(), attr('data-menu', s.menu));
  else if (s.click) {
    const front = await page.evaluate(() => window.servoCourse.front() || 'show1');
    await page.locator(`${attr('data-window', front)} ${attr('data-control', s.click)}`).first().click({ timeout: 5000 });
  } else if (s.key)
    await page.keyboard.press(browserKey(s.key));
  else if (s.close)
    await page.evaluate(() => window.servoCourse.close(window.servoCourse.front()));
  else
    throw new Error(`unknown step ${JSON.stringify(s)}`);
}

// Lets what a step started on a standing clock (zero-delay timers, the next frames) run; far
// below the title screen's 700 ms, which only the scenario's ticks advance.
export async function settle(page) {
  await page.clock.runFor(34);
}

// With the clock running: the next frame has been drawn.
export async function nextFrame(page) {
  await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

export async function runSteps(page, steps) {
  for (const s of steps) {
    await step(page, s);
    await settle(page);
  }
}
