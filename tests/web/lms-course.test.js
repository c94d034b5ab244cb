// The course under an LMS stand-in in Chromium, for both SCORM versions: what the LMS records on
// a first visit, when the tab is closed, on resume, and with each bad input; every call in
// order (the stand-in's error codes read back). Without an LMS: local storage and the offer.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startStandIn, apiOf } = require('./lms-stand-in.js');
const { lmsSite, launchBrowser } = require('./lms-site.js');

let standIn;
let browser;
test.before(async () => {
  standIn = await startStandIn(lmsSite());
  browser = await launchBrowser();
});
test.after(async () => {
  await browser?.close();
  await standIn?.close();
});

const pageNames = (frame) => frame.evaluate(() => window.servoCourse.pages().map((p) => p.window));

// Opens the LMS's page of a scenario; → {page, course (the course's frame), warnings, errors}.
async function visit(scenario, context) {
  const page = await (context || browser).newPage();
  const warnings = [];
  const errors = [];
  page.on('console', (msg) => {
    if (msg.type() === 'warning') warnings.push(msg.text());
    if (msg.type() === 'error') errors.push(msg.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  const address = standIn.lms(scenario);
  await page.goto(address);
  const frameOf = () => page.frames().find((f) => f.url().includes('/course/'));
  await page.waitForFunction(() => document.querySelector('iframe').contentWindow.servoCourse);
  const course = frameOf();
  await course.waitForFunction(() => window.servoCourse.state().screen !== undefined);
  return { page, course, warnings, errors, address, log: () => page.evaluate(() => window.lmsLog), data: () => page.evaluate(() => window.lmsData()) };
}

const run = (frame, fn, arg) => frame.evaluate(fn, arg);
// Each page opened as a learner does, one event after another.
async function openAll(frame, names) {
  await run(frame, () => window.servoCourse.state().screen === 'title' && window.servoCourse.enter());
  for (const name of names) await run(frame, (n) => window.servoCourse.open(n), name);
}
const settle = (frame) => frame.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));

// In every scenario: Initialize first and once, one Terminate and nothing after it, and the LMS
// never answered a call with an error (2004's "not initialized" for reading what was never
// written excepted: that is how a first visit is told from a resume).
function assertCalls(log, version, { terminates = true } = {}) {
  const [init, , , , term] = apiOf[version].calls;
  const names = log.map((c) => c.name);
  assert.equal(names[0], init);
  assert.equal(names.filter((n) => n === init).length, 1, 'one Initialize');
  assert.equal(names.filter((n) => n === term).length, terminates ? 1 : 0, 'Terminate count');
  if (terminates) assert.equal(names.at(-1), term, 'nothing after Terminate');
  const [, , , , , lastError, errorText] = apiOf[version].calls;
  const errors = log.filter((c) => c.error && c.error !== '0' && ![lastError, errorText].includes(c.name)
    && !(c.error === '403' && c.name === 'GetValue'));
  if (terminates) assert.deepEqual(errors, [], 'the LMS reported no error');
}

const status = { '1.2': 'cmi.core.lesson_status', 2004: 'cmi.completion_status' };
const location = { '1.2': 'cmi.core.lesson_location', 2004: 'cmi.location' };
const commitsIn = (log, version) => log.filter((c) => c.name === apiOf[version].calls[3]).length;
const flat = (cmi, element) => element.replace(/^cmi\./, '').split('.').reduce((o, k) => (o == null ? o : o[k]), cmi);

for (const version of ['1.2', '2004']) {
  test(`SCORM ${version} in Chromium: first visit, tab closed, resume, completion, 退出`, async () => {
    const first = await visit({ version });
    const names = await pageNames(first.course);
    // As a learner does: the menu, and the page's close button.
    await run(first.course, () => window.servoCourse.enter());
    for (const item of ['参数讲解', 'M功能选择', 'PR02']) await first.course.click(`[data-menu="${item}"]`);
    await openAll(first.course, ['FrmIF开关量输入', 'frmPR45']);
    await settle(first.course);
    await first.course.click('[data-window="frmPR45"] [data-control="Command1"]');
    await run(first.course, () => window.servoCourse.setZoom(150));
    await settle(first.course);
    let cmi = await first.data();
    assert.equal(flat(cmi, location[version]), 'FrmIF开关量输入');
    assert.equal(flat(cmi, status[version]), 'incomplete');
    assert.ok(cmi.suspend_data.length < 100);
    assert.equal(commitsIn(await first.log(), version), 4, 'a commit per page opened or closed');
    assert.equal(standIn.commits(first.address).length, 4, 'each commit reached the LMS');

    // The tab closes without 退出: what the LMS received last names the page in front.
    await run(first.course, () => window.servoCourse.open('frmPR02'));
    await settle(first.course);
    const log1 = await first.log();
    await first.page.close();
    const received = standIn.commits(first.address).at(-1);
    assert.equal(flat(received.cmi, location[version]), 'frmPR02');
    assertCalls(log1.concat([{ name: apiOf[version].calls[4] }]), version);

    // Resume: the same pages, the same front page, the same zoom; no title screen.
    cmi = received.cmi;
    const data = {
      'cmi.suspend_data': cmi.suspend_data,
      [location[version]]: flat(cmi, location[version]),
      [status[version]]: flat(cmi, status[version]),
      [version === '1.2' ? 'cmi.core.entry' : 'cmi.entry']: 'resume',
    };
    const second = await visit({ version, data });
    const state = await run(second.course, () => window.servoCourse.state());
    assert.equal(state.screen, 'main');
    assert.deepEqual(state.open, ['frmPR02', 'FrmIF开关量输入']);
    assert.equal(await run(second.course, () => window.servoCourse.zoom()), 150);

    // The 27th page completes the course; 退出 ends the session once.
    await openAll(second.course, names);
    await settle(second.course);
    cmi = await second.data();
    assert.equal(flat(cmi, status[version]), 'completed');
    if (version === '2004') assert.equal(Number(cmi.progress_measure), 1);
    await second.course.click('[data-menu="退出"]');
    await settle(second.page.mainFrame());
    cmi = await second.data();
    assert.equal(flat(cmi, version === '1.2' ? 'cmi.core.exit' : 'cmi.exit'), 'suspend');
    assertCalls(await second.log(), version);
    assert.deepEqual([...first.warnings, ...first.errors, ...second.warnings, ...second.errors], []);
    await second.page.close();
  });

  test(`SCORM ${version} in Chromium: leaving the page ends the session once`, async () => {
    const v = await visit({ version });
    await openAll(v.course, ['frmPR03']);
    await settle(v.course);
    await v.page.evaluate(() => (document.querySelector('iframe').src = 'about:blank'));
    await v.page.waitForFunction(() => window.lmsLog.some((c) => /Terminate|LMSFinish/.test(c.name)));
    assertCalls(await v.log(), version);
    await v.page.close();
  });

  test(`SCORM ${version} in Chromium: bad input, the course runs with one warning`, async () => {
    const suspend = (text) => ({ 'cmi.suspend_data': text });
    const resume = version === '1.2' ? { 'cmi.core.entry': 'resume' } : { 'cmi.entry': 'resume' };
    const cases = [
      ['Initialize fails', { faults: { initialize: 'false' } }, false],
      ['Initialize throws', { faults: { initialize: 'throw' } }, false],
      ['SetValue throws', { faults: { throws: apiOf[version].calls[2] } }],
      ['suspend data missing on resume', { data: resume }],
      ['suspend data garbled', { data: suspend('{"slide":4}') }],
      ['suspend data of another format', { data: suspend('7.abcd.1.0.f') }],
      ['suspend data too long', { data: suspend('x'.repeat(4000)) }],
    ];
    for (const [what, scenario, initializes = true] of cases) {
      const v = await visit({ version, ...scenario });
      const state = await run(v.course, () => window.servoCourse.state());
      assert.equal(state.screen, 'title', `${what}: from the start`);
      await openAll(v.course, ['frmPR04']);
      await run(v.course, () => window.servoCourse.exit());
      await settle(v.course);
      assert.equal(v.warnings.length, 1, `${what}: ${v.warnings.join(' | ')}`);
      assert.deepEqual(v.errors, [], what);
      assertCalls(await v.log(), version, { terminates: initializes });
      await v.page.close();
    }
  });
}

test('without an LMS: three pages open, reload, offered and restored', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const problems = [];
  page.on('console', (msg) => ['warning', 'error'].includes(msg.type()) && problems.push(msg.text()));
  await page.goto(standIn.course);
  await openAll(page.mainFrame(), ['frmPR02', 'frmPR10', 'Frm控制方式']);
  await run(page.mainFrame(), () => window.servoCourse.setZoom(125));
  await settle(page.mainFrame());
  await page.reload();
  await run(page.mainFrame(), () => window.servoCourse.enter());
  const offer = page.getByRole('region', { name: /要重新打开吗/ });
  await offer.waitFor();
  const focused = await page.evaluate(() => document.activeElement.closest('.lms-offer') === null);
  assert.ok(focused, 'the offer leaves the focus where the course put it');
  assert.match(await offer.textContent(), /Frm控制方式|控制方式/);
  await page.getByRole('button', { name: '重新打开' }).click();
  const state = await run(page.mainFrame(), () => window.servoCourse.state());
  assert.deepEqual(state.open, ['Frm控制方式', 'frmPR10', 'frmPR02']);
  assert.equal(await run(page.mainFrame(), () => window.servoCourse.zoom()), 125);
  assert.equal(await offer.count(), 0);
  assert.deepEqual(problems, []);
  await context.close();
});
