// The web edition's figures, against the desktop in the same run (a benchmark, not a test):
//   the site's size; the first paint from file:// in headless Chromium (median of 20 cold
//   starts, each a new browser); opening a page (median over the 27 pages of the median of
//   several opens each, the open and its style and layout, synchronously), against the desktop's
//   open of the same page (bench_suite's course figure, CPU ms to the first complete paint).
// Run: node tests/web/bench/web_bench.mjs [--starts N] [--rounds N]
//   SERVO_COURSE_TOOL names the tool (default build/servo-course-tool), SERVO_BENCH_SUITE the
//   desktop's benchmark (default build/tests/bench_suite; without it the ratio is left out).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumArgs, sourceDir, toolPath } from '../support/course.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const starts = arg('--starts', 20);
const rounds = arg('--rounds', 9);
const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'servo-web-bench-'));
const site = path.join(work, 'site');
execFileSync(toolPath(), ['web', site], { env, stdio: ['ignore', 'ignore', 'inherit'] });

// Size: every file the site holds, by kind.
const sizes = {};
let total = 0;
const walk = dir => {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) {
      walk(file);
      continue;
    }
    const bytes = fs.statSync(file).size;
    const kind = /\.woff2$/.test(entry.name) ? 'fonts' : /\.png$/.test(entry.name) ? 'pictures'
      : /\.(js|css|html)$/.test(entry.name) ? 'scripts, styles, page' : 'licence texts';
    sizes[kind] = (sizes[kind] || 0) + bytes;
    total += bytes;
  }
};
walk(site);
const kb = bytes => `${(bytes / 1024).toFixed(0)} KB`;
console.log(`Site: ${(total / 1024 / 1024).toFixed(2)} MB (${total} bytes; target 1.5 MB)`);
for (const [kind, bytes] of Object.entries(sizes))
  console.log(`  ${kind}: ${kb(bytes)}`);

// First paint from file://, each start a new browser with a fresh profile.
const index = pathToFileURL(path.join(site, 'index.html')).href;
const paints = [];
for (let i = 0; i < starts; ++i) {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
  const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });
  await page.goto(index);
  const paint = await page.waitForFunction(() => {
    const entry = performance.getEntriesByName('first-contentful-paint')[0] || performance.getEntriesByName('first-paint')[0];
    return entry ? entry.startTime : null;
  });
  paints.push(await paint.jsonValue());
  await browser.close();
}
console.log(`First paint from file://: median ${median(paints).toFixed(1)} ms of ${starts} cold starts `
  + `(min ${Math.min(...paints).toFixed(1)}, max ${Math.max(...paints).toFixed(1)}; target 300 ms)`);

// Opening each page: the open and the style and layout it causes, then closed again.
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs });
const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });
await page.goto(index);
await page.evaluate(() => { window.servoCourse.enter(); return document.fonts.ready.then(() => null); });
const web = await page.evaluate(rounds => {
  const course = window.servoCourse;
  const times = {};
  for (const { window: w } of course.pages()) {
    const samples = [];
    for (let r = 0; r < rounds; ++r) {
      const t0 = performance.now();
      course.open(w);
      document.body.getBoundingClientRect(); // style and layout done
      samples.push(performance.now() - t0);
      course.close(w);
      document.body.getBoundingClientRect();
    }
    samples.sort((a, b) => a - b);
    times[w] = samples[Math.floor(samples.length / 2)];
  }
  return times;
}, rounds);
await browser.close();
const webMedian = median(Object.values(web));
console.log(`Opening a page in Chromium: median over ${Object.keys(web).length} pages ${webMedian.toFixed(2)} ms `
  + `(slowest ${Object.entries(web).sort((a, b) => b[1] - a[1]).slice(0, 1).map(([w, ms]) => `${w} ${ms.toFixed(2)}`)} ms; `
  + 'wall time; target one 16.7 ms frame)');

// The desktop in the same run: the course's own figure per page from bench_suite.
const suite = process.env.SERVO_BENCH_SUITE || path.join(sourceDir, 'build/tests/bench_suite');
if (fs.existsSync(suite)) {
  const out = execFileSync(suite, ['pages', '--rounds', String(rounds)], { env, encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const desktop = {};
  for (const line of out.split('\n')) {
    const m = /^\s+(\S+)\s+([\d.]+)/.exec(line);
    if (m && m[1] in web)
      desktop[m[1]] = Number(m[2]);
  }
  const ratios = Object.keys(desktop).map(w => web[w] / desktop[w]);
  const desktopMedian = median(Object.values(desktop));
  console.log(`Opening a page on the desktop (offscreen, to its first complete paint, CPU time): median ${desktopMedian.toFixed(2)} ms`);
  console.log(`  web / desktop: median of the per-page ratios ${median(ratios).toFixed(2)}x `
    + `(${Math.min(...ratios).toFixed(2)}x to ${Math.max(...ratios).toFixed(2)}x over ${ratios.length} pages)`);
} else {
  console.log(`(no ${suite}: build the bench_suite target for the desktop's figure and the ratio)`);
}
fs.rmSync(work, { recursive: true, force: true });
