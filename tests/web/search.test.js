// Search in the web edition, in Chromium: the query table the desktop answers (tests/
// search_queries.json) gives the same places here; a result opened shows its place, visible and
// in the viewport; "/" opens the field, Return the first result. Any console error or warning
// fails the run.
// Run: SERVO_COURSE_TOOL=build/servo-course-tool node --test tests/web/search.test.js
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const tool = process.env.SERVO_COURSE_TOOL;
const table = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'search_queries.json'), 'utf8')).queries;
const key = (p) => `${p.window} ${p.place} ${p.control} line ${p.line}`;

let site;
let browser;
const problems = [];

test.before(async () => {
  assert.ok(tool, 'SERVO_COURSE_TOOL names the tool');
  site = fs.mkdtempSync(path.join(os.tmpdir(), 'search-site-'));
  execFileSync(tool, ['web', path.join(site, 'course')], { stdio: 'inherit' });
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
});

test.after(async () => {
  if (browser) await browser.close();
  if (site) fs.rmSync(site, { recursive: true, force: true });
  assert.deepEqual(problems, [], 'console errors or warnings');
});

async function openCourse(viewport) {
  const page = await browser.newPage({ viewport });
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') problems.push(`${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.goto('file://' + path.join(site, 'course', 'index.html'));
  await page.waitForFunction(() => window.servoCourse && window.servoCourse.state().screen === 'title');
  await page.evaluate(() => window.servoCourse.enter());
  return page;
}

// Whether the place found is shown and lies in the viewport (a picture at least in part).
function placeInView(page, place) {
  return page.evaluate((p) => {
    const control = document.querySelector(`[data-window="${CSS.escape(p.window)}"] [data-control="${CSS.escape(p.control)}"]`);
    if (!control) return 'no such control';
    const lines = control.matches('.label') ? control.querySelectorAll('.line') : [];
    const element = lines.length ? lines[p.line] : control;
    for (let e = element; e; e = e.parentElement) if (e.hidden) return 'hidden';
    const r = element.getBoundingClientRect();
    if (r.width === 0 || r.height === 0) return 'no size';
    const inside = p.place === 'picture'
      ? r.bottom > 0 && r.right > 0 && r.top < innerHeight && r.left < innerWidth
      : r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
    if (!inside) return `outside the viewport: ${JSON.stringify(r)}`;
    return element.classList.contains('found-mark') ? 'ok' : 'not marked';
  }, place);
}

test('the query table finds the same places as on the desktop', async () => {
  const page = await openCourse({ width: 800, height: 600 });
  for (const row of table) {
    const results = await page.evaluate((q) => window.servoCourse.search(q), row.query);
    const found = new Set(results.map(key));
    const wanted = new Set(row.expect.map(key));
    assert.deepEqual([...found].sort(), [...wanted].sort(), row.name);
    for (const r of results) assert.ok(r.marks.length > 0, `${row.name}: ${key(r)} has no mark`);
  }
  await page.close();
});

test('a result opened shows its place, in view and marked', async () => {
  for (const row of table.filter((r) => r.open)) {
    // A small screen: the lower part of a tall page lies below the page area.
    const page = await openCourse({ width: 800, height: 300 });
    const opened = await page.evaluate(({ q, want }) => {
      const result = window.servoCourse.search(q).find((r) => r.window === want.window && r.place === want.place
        && r.control === want.control && r.line === want.line);
      return !!result && window.servoCourse.openResult(result);
    }, { q: row.query, want: row.open });
    assert.ok(opened, row.name);
    assert.equal(await page.evaluate(() => window.servoCourse.front()), row.open.window, row.name);
    assert.equal(await placeInView(page, row.open), 'ok', row.name);
    await page.close();
  }
});

test('"/" opens the search field, Return opens the first result, Escape closes', async () => {
  const page = await openCourse({ width: 800, height: 600 });
  await page.keyboard.press('/');
  const field = page.locator('dialog.search input[type=search]');
  await field.waitFor();
  assert.equal(await field.evaluate((e) => e === document.activeElement), true);
  await page.keyboard.type('zzzz');
  assert.equal(await page.locator('dialog.search [role=status]').textContent(), '没有找到');
  await field.fill('ＣＣＷＬ');
  const count = await page.locator('dialog.search .search-result').count();
  assert.equal(count, table.find((r) => r.query === 'ＣＣＷＬ').expect.length);
  assert.equal(await page.locator('dialog.search [role=status]').textContent(), `找到 ${count} 处`);
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => window.servoCourse.front()), 'FrmIF开关量输入');
  assert.equal(await page.locator('dialog.search').evaluate((d) => d.open), false);
  await page.keyboard.press('/');
  assert.equal(await field.inputValue(), 'ＣＣＷＬ');
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('dialog.search').evaluate((d) => d.open), false);
  await page.close();
});
