// The web edition's own ways in Chromium: a page's address and the browser's history, the zoom
// kept in the browser and its keys, every key of the desktop's table, the keys the web has where
// the browser keeps the desktop's, the help, and printing one page on one sheet. Any console error or warning fails the test.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { execFileSync } = require('node:child_process');
const { lmsSite, launchBrowser } = require('./lms-site.js');

let browser;
let siteUrl;
before(async () => {
  siteUrl = pathToFileURL(lmsSite() + path.sep).href;
  browser = await launchBrowser();
});
after(() => browser?.close());

async function open(hash = '', viewport = { width: 800, height: 600 }) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  const faults = [];
  page.on('console', (m) => (m.type() === 'error' || m.type() === 'warning') && faults.push(m.text()));
  page.on('pageerror', (e) => faults.push(e.message));
  await page.goto(siteUrl + 'index.html' + hash);
  await page.waitForFunction(() => window.servoCourse && window.servoCourse.state().screen !== undefined);
  await page.evaluate(() => document.fonts.ready);
  return { page, done: async () => { await context.close(); assert.deepEqual(faults, []); } };
}

const where = (page) => page.evaluate(() => ({
  screen: window.servoCourse.state().screen, open: window.servoCourse.openPages(), hash: decodeURIComponent(location.hash) }));

test('a page\'s address opens it without the title screen; Back and Forward follow the front page', async () => {
  const { page, done } = await open('#frmPR45');
  assert.deepEqual(await where(page), { screen: 'main', open: ['frmPR45'], hash: '#frmPR45' });
  await page.evaluate(() => { window.servoCourse.open('frmPR02'); window.servoCourse.open('Frm控制方式'); });
  assert.equal((await where(page)).hash, '#Frm控制方式');
  for (const [move, front] of [['goBack', 'frmPR02'], ['goBack', 'frmPR45'], ['goForward', 'frmPR02']]) {
    await page[move]();
    const now = await where(page);
    assert.equal(now.open[0], front, move);
    assert.equal(now.hash, '#' + front);
    assert.equal(now.open.length, 3); // history only brings pages to the front
  }
  await done();
});

test('zoom: the keys step as the desktop does, fit is kept in the browser', async () => {
  const { page, done } = await open('#frmPR02');
  const zoom = () => page.evaluate(() => window.servoCourse.zoom());
  for (const [key, expected] of [['+', 110], ['=', 125], ['-', 110], ['0', 100], ['8', 'width'], ['9', 'fit']]) {
    await page.keyboard.press(key);
    assert.equal(await zoom(), expected, key);
  }
  await page.reload();
  await page.waitForFunction(() => window.servoCourse.front() === 'frmPR02');
  assert.equal(await zoom(), 'fit');
  // Fitted, the whole page is in the page area without scrolling.
  const area = await page.evaluate(() => { const a = document.querySelector('.page-area'); return [a.scrollWidth <= a.clientWidth, a.scrollHeight <= a.clientHeight]; });
  assert.deepEqual(area, [true, true]);
  await done();
});

test('the web\'s own keys close and switch pages; F1 opens the help and Escape closes it', async () => {
  const { page, done } = await open('#frmPR02');
  await page.evaluate(() => { window.servoCourse.open('frmPR03'); window.servoCourse.open('frmPR04'); });
  await page.keyboard.press('Alt+n');
  assert.deepEqual((await where(page)).open, ['frmPR02', 'frmPR04', 'frmPR03']);
  await page.keyboard.press('Alt+w');
  assert.deepEqual((await where(page)).open, ['frmPR04', 'frmPR03']);
  assert.equal(await page.evaluate(() => window.servoCourse.state().menu.PR02), true);
  await page.keyboard.press('F1');
  assert.equal(await page.locator('dialog.help').isVisible(), true);
  // The help lists the desktop's key table: every action's words, and no key the browser keeps
  // offered as the course's (the web's own stand there).
  const tool = process.env.SERVO_COURSE_TOOL || path.join(__dirname, '..', '..', 'build', 'servo-course-tool');
  const table = JSON.parse(execFileSync(tool, ['keys'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }));
  const rows = await page.locator('dialog.help tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  const words = new Set(rows.map((r) => r[1]));
  const missing = [...new Set(table.filter((k) => k.action !== 'zoom-wheel').map((k) => k.zh))].filter((zh) => !words.has(zh));
  assert.deepEqual(missing, []);
  const browserKeys = rows.filter(([key]) => key.split(/[，,]\s*/).some((k) => ['Ctrl+F4', 'Ctrl+W', 'Ctrl+Tab', 'Ctrl+F', 'Ctrl++', 'Ctrl+-', 'Ctrl+0', 'Ctrl+9'].includes(k)));
  assert.deepEqual(browserKeys, []);
  assert.ok(rows.some(([key, zh]) => key.startsWith('Alt+W') && zh === table.find((k) => k.action === 'close-page').zh));
  // The reading view's switch is a button beside the menu bar: the help names it as it reads.
  const viewButton = await page.locator('.view-button').textContent();
  assert.ok(rows.some(([key, zh, en]) => key.includes(`“${viewButton}”`) && zh.includes(viewButton) && en.startsWith(viewButton)), 'the help names the reading view\'s button');
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('dialog.help').isVisible(), false);
  await done();
});

// Every key of the desktop's table does on the web what the table says, but those whose actions
// the browser keeps (its find and zoom, the wheel: the web's own keys stand in, see the zoom test
// and the help). A key added to the table fails here until the web handles it or this test says
// how to see it act. Each probe: where the course starts, what is set up, what the key changes.
const browserKeeps = new Set(['find', 'zoom-in', 'zoom-out', 'zoom-reset', 'zoom-fit', 'zoom-wheel', 'scroll-wheel']);
const focused = (page) => page.evaluate(() => document.activeElement?.closest('[data-control]')?.dataset.control ?? null);
const focusControl = (page, w, name) => page.evaluate(([w, n]) =>
  document.querySelector(`[data-window="${w}"] [data-control="${n}"] input, [data-window="${w}"] [data-control="${n}"]`).focus(), [w, name]);
const scrolled = (page) => page.evaluate(() => { const a = document.querySelector('.page-area'); return [a.scrollLeft, a.scrollTop]; });
const scrollMiddle = (page) => page.evaluate(() => {
  window.servoCourse.setZoom(400);
  const a = document.querySelector('.page-area');
  a.scrollTo((a.scrollWidth - a.clientWidth) / 2, (a.scrollHeight - a.clientHeight) / 2);
});
const probes = {
  'enter': { hash: '', see: (page) => page.evaluate(() => window.servoCourse.state().screen) },
  'menu': { hash: '#frmPR02', see: (page) => page.evaluate(() => !!document.activeElement?.closest('[role="menubar"]')) },
  'close-page': { hash: '#frmPR02', set: (page) => page.evaluate(() => window.servoCourse.open('frmPR03')),
    see: (page) => page.evaluate(() => window.servoCourse.openPages().length) },
  'next-page': { hash: '#frmPR02', set: (page) => page.evaluate(() => window.servoCourse.open('frmPR03')),
    see: (page) => page.evaluate(() => window.servoCourse.front()) },
  'next-control': { hash: '#Frm控制方式', set: (page) => focusControl(page, 'Frm控制方式', 'Check1(1)'), see: focused },
  // Option1(3) stands in the left column, with no option to its left: Left starts in the right one.
  'choose-option': { hash: '#FrmIF开关量输入', see: focused,
    set: (page, key) => focusControl(page, 'FrmIF开关量输入', key === 'Left' ? 'Option1(10)' : 'Option1(3)') },
  'click': { hash: '#Frm控制方式', set: (page) => focusControl(page, 'Frm控制方式', 'Check1(0)'),
    see: (page) => page.evaluate(() => document.querySelector('[data-window="Frm控制方式"] [data-control="Check1(0)"] input').checked) },
  'scroll-vertical': { hash: '#frmPR02', set: scrollMiddle, see: scrolled },
  'scroll-sideways': { hash: '#frmPR02', set: scrollMiddle, see: scrolled },
  'scroll-ends': { hash: '#frmPR02', set: scrollMiddle, see: scrolled },
  'help': { hash: '#frmPR02', see: (page) => page.locator('dialog.help').isVisible() },
  'close-window': { hash: '#frmPR02', set: (page) => page.keyboard.press('F1'), see: (page) => page.locator('dialog.help').isVisible() },
};

test('every key of the desktop\'s table acts on the web, where the browser lets it', async () => {
  const tool = process.env.SERVO_COURSE_TOOL || path.join(__dirname, '..', '..', 'build', 'servo-course-tool');
  const table = JSON.parse(execFileSync(tool, ['keys'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }));
  const browserNames = { Return: 'Enter', Esc: 'Escape', Ctrl: 'Control', PgUp: 'PageUp', PgDown: 'PageDown',
    Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight' };
  const idle = [];
  let tried = 0;
  for (const { action, key } of table) {
    if (browserKeeps.has(action)) continue;
    const probe = probes[action];
    if (!probe) {
      idle.push(`${key} (${action}): no way to see it act on the web`);
      continue;
    }
    const { page, done } = await open(probe.hash);
    if (probe.set) await probe.set(page, key);
    const before = await probe.see(page);
    // A letter as the browser names it without Shift (Ctrl+W arrives as Ctrl and w).
    await page.keyboard.press(key.split('+').map((part) => browserNames[part] || (/^[A-Z]$/.test(part) ? part.toLowerCase() : part)).join('+'));
    const after = await probe.see(page);
    if (JSON.stringify(after) === JSON.stringify(before))
      idle.push(`${key} (${action}): nothing changed (${JSON.stringify(before)})`);
    ++tried;
    await done();
  }
  assert.deepEqual(idle, []);
  assert.ok(tried > 0);
});

test('the front page prints whole on one A4 landscape sheet, its pictures in words below it', async () => {
  for (const hash of ['#FRM伺服驱动器', '#Frm电路概图', '#frmPR58_59']) {
    const { page, done } = await open(hash, { width: 1366, height: 768 });
    const pdf = await page.pdf({ preferCSSPageSize: true });
    assert.equal((pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || []).length, 1, hash);
    // As printed: the page and the words below it inside the sheet's 277 x 190 mm (CSS pixels).
    await page.emulateMedia({ media: 'print' });
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const printed = await page.evaluate(() => {
      const front = document.querySelector('.page:not([hidden])');
      const client = front.querySelector('.client').getBoundingClientRect();
      const words = front.querySelector('.picture-words');
      return { right: client.right, bottom: words.getBoundingClientRect().bottom, words: words.innerText.length };
    });
    assert.ok(printed.right <= 1047 && printed.bottom <= 718, `${hash} ${JSON.stringify(printed)}`);
    assert.ok(printed.words > 20, hash);
    await done();
  }
});
