// The reading view's figure (a benchmark, not a test): the heaviest page (the most controls)
// opened in the reading view on a 390 x 844 phone in headless Chromium, from the call that opens
// it to the frame that shows it painted (a task queued in that frame's animation callback runs
// after its paint), against the exact view of the same page in the same run, the two views
// taking turns. The first open of each view, with its pictures still to decode, is given apart.
// Run: node tests/web/bench/reading_bench.mjs [--rounds N]
//   SERVO_COURSE_TOOL names the tool (default build/servo-course-tool).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumArgs, toolPath } from '../support/course.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const rounds = arg('--rounds', 21);
const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'servo-reading-bench-'));
const site = path.join(work, 'site');
execFileSync(toolPath(), ['web', site], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'ignore', 'inherit'] });

const browser = await chromium.launch({ executablePath: process.env.SERVO_CHROMIUM || '/usr/bin/chromium', args: chromiumArgs });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const page = await context.newPage();
await page.goto(pathToFileURL(path.join(site, 'index.html')).href);
await page.waitForFunction(() => window.servoCourse && typeof window.servoCourse.state === 'function');
await page.evaluate(() => { window.servoCourse.enter(); return document.fonts.ready.then(() => null); });

const heaviest = await page.evaluate(() => {
  const count = list => (list || []).reduce((n, c) => n + 1 + count(c.children), 0);
  const windows = window.SERVO_COURSE_DATA.windows;
  return window.servoCourse.pages().map(p => ({ name: p.window, controls: count(windows[p.window].controls) }))
    .sort((a, b) => b.controls - a.controls)[0];
});

// One open of the page in the given view, to its painted frame, in ms; closed again after.
const openOnce = reading => page.evaluate(({ name, reading }) => new Promise(resolve => {
  const course = window.servoCourse;
  course.setReading(reading);
  const t0 = performance.now();
  course.open(name);
  requestAnimationFrame(() => setTimeout(() => {
    const ms = performance.now() - t0;
    course.close(name);
    requestAnimationFrame(() => setTimeout(() => resolve(ms)));
  }));
}), { name: heaviest.name, reading });

const times = { reading: [], exact: [] };
const first = { reading: await openOnce(true), exact: await openOnce(false) };
for (let r = 0; r < rounds; ++r) {
  times.reading.push(await openOnce(true));
  times.exact.push(await openOnce(false));
}
await browser.close();
fs.rmSync(work, { recursive: true, force: true });

const reading = median(times.reading);
const exact = median(times.exact);
console.log(`Heaviest page: ${heaviest.name} (${heaviest.controls} controls), 390 x 844, device scale 3`);
console.log(`Reading view, open to painted frame: median ${reading.toFixed(1)} ms of ${rounds} `
  + `(min ${Math.min(...times.reading).toFixed(1)}, max ${Math.max(...times.reading).toFixed(1)}; first ${first.reading.toFixed(1)}; target 100 ms)`);
console.log(`Exact view, the same: median ${exact.toFixed(1)} ms (first ${first.exact.toFixed(1)})`);
console.log(`  reading / exact: ${(reading / exact).toFixed(2)}x`);
