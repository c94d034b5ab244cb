// The reading view on a 320 x 640 and a 390 x 844 phone, every page opened from its own address:
// the phone starts in it, nothing scrolls sideways, every caption line the page shows is there
// once, whole and in reading order (the order a screen reader and Tab meet is the order seen),
// every picture at the screen's width with its description; axe-core finds nothing. Switching
// views keeps the state, both ways, gives the exact view its own order back, and is remembered.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openCourse, attr, axeFaults } from './support/course.mjs';

const phones = [
  { width: 320, height: 640, deviceScaleFactor: 2 },
  { width: 390, height: 844, deviceScaleFactor: 3 },
];
const phone = ({ width, height, deviceScaleFactor }) => ({ viewport: { width, height }, deviceScaleFactor, isMobile: true, hasTouch: true });

let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

// Everything the front page shows in the reading view, measured in the browser, with the
// page's data: where each control stands, its text, and the order the elements come in.
function measure() {
  const name = window.servoCourse.front();
  const data = window.SERVO_COURSE_DATA.windows[name];
  const state = window.servoCourse.state().windows[name];
  const section = document.querySelector(`[data-window="${CSS.escape(name)}"]`);
  const area = section.closest('.page-area');
  const controls = [];
  const walk = (list, container) => {
    for (const c of list || []) {
      if (!c.box) continue;
      controls.push({ name: c.name, kind: c.kind, container, box: c.box, atStart: c.visible !== false,
                      text: (c.lines || []).join(''), description: c.description || null, visible: state[c.name].visible });
      walk(c.children, c.name);
    }
  };
  walk(data.controls, null);
  const seen = [];
  for (const e of section.querySelectorAll('[data-control]')) {
    const c = controls.find(c => c.name === e.dataset.control);
    // A rule of the stored layout and an empty label have nothing to read: the reading view leaves them out.
    if (!c.visible || c.kind === 'Line' || (c.kind === 'Label' && !c.text.trim()))
      continue;
    const r = e.getBoundingClientRect();
    const lines = Array.from(e.querySelectorAll('.line'));
    const details = e.nextElementSibling?.matches('details.picture-details') ? e.nextElementSibling : null;
    seen.push({ name: c.name, top: r.top, left: r.left, width: r.width,
                text: lines.map(l => l.textContent).join(''),
                // a line drawn beyond its control's edge or the screen's is cut off
                cut: e.scrollWidth > e.clientWidth + 1 || lines.some(l => Array.from(l.getClientRects()).some(q => q.right > innerWidth + 0.5)),
                details: details && details.getClientRects().length ? details.querySelector('p').textContent : null });
  }
  return {
    order: data.readingOrder || [],
    controls, seen, areaWidth: area.clientWidth,
    sideways: document.scrollingElement.scrollWidth > innerWidth || area.scrollWidth > area.clientWidth,
  };
}

// The faults of one page's reading view.
function faultsOf(m) {
  const faults = [];
  if (m.sideways)
    faults.push('scrolls sideways');
  const byName = new Map(m.controls.map(c => [c.name, c]));
  // Every shown caption once and whole, every shown picture with its description.
  for (const c of m.controls.filter(c => c.visible && c.kind !== 'Line' && !(c.kind === 'Label' && !c.text.trim()))) {
    const shown = m.seen.filter(s => s.name === c.name);
    if (shown.length !== 1) {
      faults.push(`${c.name} shown ${shown.length} times`);
      continue;
    }
    const s = shown[0];
    if (c.text && s.text !== c.text)
      faults.push(`${c.name} reads "${s.text}", not "${c.text}"`);
    if (c.text && s.cut)
      faults.push(`${c.name} is cut off`);
    if (c.kind === 'Image') {
      if (s.width < m.areaWidth - 40)
        faults.push(`picture ${c.name} is ${Math.round(s.width)} px wide in ${m.areaWidth}`);
      if (c.description && s.details !== c.description)
        faults.push(`picture ${c.name} without its description`);
    }
  }
  // The order seen is the order of the elements: each below the one before, or beside it.
  for (let i = 1; i < m.seen.length; i++) {
    const [a, b] = [m.seen[i - 1], m.seen[i]];
    if (!(b.top > a.top + 0.5 || (Math.abs(b.top - a.top) <= 0.5 && b.left >= a.left)))
      faults.push(`${b.name} is seen before ${a.name}`);
  }
  // Reading order: the page's own order where it has one; elsewhere, of two controls of one
  // container that the page shows from the start, the one above the other in the same column
  // is read first.
  const at = new Map(m.seen.map((s, i) => [s.name, i]));
  const listed = m.order.filter(n => at.has(n));
  for (let i = 1; i < listed.length; i++)
    if (at.get(listed[i]) < at.get(listed[i - 1]))
      faults.push(`${listed[i]} is read before ${listed[i - 1]}, against the page's order`);
  const free = m.seen.map(s => byName.get(s.name)).filter(c => c.atStart && !m.order.includes(c.name));
  for (const a of free)
    for (const b of free)
      if (a.container === b.container && a.box.y + a.box.h <= b.box.y
          && a.box.x < b.box.x + b.box.w && b.box.x < a.box.x + a.box.w && at.get(a.name) > at.get(b.name))
        faults.push(`${b.name} is read before ${a.name}, which stands above it`);
  return faults;
}

for (const screen of phones) {
  test(`every page in the reading view at ${screen.width} x ${screen.height}`, async () => {
    const probe = await openCourse(browser, { context: phone(screen) });
    const pages = await probe.page.evaluate(() => window.servoCourse.pages().map(p => p.window));
    await probe.close();
    const faults = [];
    for (const name of pages) {
      // Each from its own address, as a link given to the class opens it.
      const course = await openCourse(browser, { context: phone(screen), hash: '#' + name, liveClock: true });
      try {
        const { page } = course;
        const start = await page.evaluate(() => ({ reading: window.servoCourse.reading(), front: window.servoCourse.front() }));
        assert.deepEqual(start, { reading: true, front: name }, `${name}: a phone opens the page's address in the reading view`);
        await page.waitForFunction(() => Array.from(document.images).every(i => i.complete));
        faults.push(...faultsOf(await page.evaluate(measure)).map(f => `${name}: ${f}`));
        faults.push(...(await axeFaults(page)).map(f => `${name}: ${f}`));
        course.check();
      } finally {
        await course.close();
      }
    }
    assert.deepEqual(faults, []);
  });
}

// The order of a page's elements, as the Tab key and a screen reader meet them.
const elementOrder = name => page => page.evaluate(
  n => Array.from(document.querySelectorAll(`[data-window="${CSS.escape(n)}"] [data-control]`)).map(e => e.dataset.control), name);

// A choice in the reading view, then the exact view and back by the one button: the same state
// (choices, boxes, what is shown, the focus) each way, the exact view's own element order back.
const switches = [
  { page: 'FrmIF开关量输入', choose: 'Option1(9)', shows: 'Frame1(9)' },
  { page: 'Frm控制方式', choose: 'Check1(0)', shows: 'Label2(3)' },
];
for (const s of switches) {
  test(`${s.page}: ${s.choose} chosen, the views switched both ways`, async () => {
    const exact = await openCourse(browser, { hash: '#' + s.page });
    const exactOrder = await elementOrder(s.page)(exact.page);
    await exact.close();

    const course = await openCourse(browser, { context: phone(phones[0]), hash: '#' + s.page });
    try {
      const { page } = course;
      const control = `${attr('data-window', s.page)} ${attr('data-control', s.choose)}`;
      await page.locator(`${control} input`).tap();
      const chosen = await page.evaluate(() => window.servoCourse.state());
      assert.equal(chosen.windows[s.page][s.choose].checked, true);
      assert.equal(chosen.windows[s.page][s.choose].focused, true);
      assert.equal(chosen.windows[s.page][s.shows].visible, true);
      // What the choice shows comes right after the choice.
      const order = await elementOrder(s.page)(page);
      const shown = order.filter(n => chosen.windows[s.page][n].visible);
      const chosenContainer = shown.indexOf(s.choose);
      assert.ok(shown.indexOf(s.shows) > chosenContainer, `${s.shows} follows ${s.choose}: ${shown.join(' ')}`);

      await page.locator('.view-button').tap();
      assert.equal(await page.evaluate(() => window.servoCourse.reading()), false);
      assert.deepEqual(await page.evaluate(() => window.servoCourse.state()), chosen, 'to the exact view');
      assert.deepEqual(await elementOrder(s.page)(page), exactOrder, 'the exact view\'s own order');
      await page.locator('.view-button').tap();
      assert.equal(await page.evaluate(() => window.servoCourse.reading()), true);
      assert.deepEqual(await page.evaluate(() => window.servoCourse.state()), chosen, 'back to the reading view');
      assert.deepEqual(await elementOrder(s.page)(page), order);
      course.check();
    } finally {
      await course.close();
    }
  });
}

test('the arrows go down the reflowed option list, each explanation after its option', async () => {
  const name = 'FrmIF开关量输入';
  const course = await openCourse(browser, { context: phone(phones[0]), hash: '#' + name });
  try {
    const { page } = course;
    await page.locator(`${attr('data-window', name)} ${attr('data-control', 'Option1(0)')} input`).tap();
    for (let i = 0; i < 3; i++)
      await page.keyboard.press('ArrowDown');
    const state = (await page.evaluate(() => window.servoCourse.state())).windows[name];
    assert.deepEqual(Object.keys(state).filter(n => state[n].checked || state[n].focused), ['Option1(3)']);
    const order = (await elementOrder(name)(page)).filter(n => state[n].visible);
    assert.deepEqual(order.slice(order.indexOf('Option1(3)'), order.indexOf('Option1(3)') + 3), ['Option1(3)', 'Frame1(3)', 'Label2(0)']);
    course.check();
  } finally {
    await course.close();
  }
});

test('the choice of view is remembered; a wide screen starts in the exact view', async () => {
  const course = await openCourse(browser, { context: phone(phones[1]), hash: '#frmPR45' });
  try {
    const { page } = course;
    assert.equal(await page.evaluate(() => window.servoCourse.reading()), true);
    assert.equal(await page.locator('.view-button').getAttribute('aria-pressed'), 'true');
    await page.locator('.view-button').tap();
    await page.reload();
    await page.waitForFunction(() => window.servoCourse?.front() === 'frmPR45');
    assert.equal(await page.evaluate(() => window.servoCourse.reading()), false, 'the exact view, as chosen');
    assert.equal(await page.locator('.view-button').getAttribute('aria-pressed'), 'false');
    course.check();
  } finally {
    await course.close();
  }
  // On a wide screen the switch is out of sight until the keyboard reaches it, and works there.
  const wide = await openCourse(browser, { context: { viewport: { width: 1024, height: 768 } }, hash: '#frmPR45' });
  const { page } = wide;
  const view = page.locator('.view-button');
  assert.equal(await page.evaluate(() => window.servoCourse.reading()), false);
  const size = () => view.evaluate(e => e.getBoundingClientRect().width);
  assert.ok(await size() <= 1, 'out of sight');
  await view.focus();
  assert.ok(await size() > 20, 'seen when focused');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => window.servoCourse.reading()), true);
  assert.ok(await size() > 20, 'seen in the reading view');
  wide.check();
  await wide.close();
});

test('a picture\'s description opens with one tap', async () => {
  const course = await openCourse(browser, { context: phone(phones[0]), hash: '#FRM伺服驱动器' });
  try {
    const { page } = course;
    const details = page.locator(`${attr('data-window', 'FRM伺服驱动器')} details.picture-details`).first();
    assert.equal(await details.locator('p').isVisible(), false);
    await details.locator('summary').tap();
    assert.equal(await details.locator('p').isVisible(), true);
    course.check();
  } finally {
    await course.close();
  }
});

test('a print from the reading view is the exact page', async () => {
  const course = await openCourse(browser, { context: phone(phones[0]), hash: '#FRM伺服驱动器' });
  try {
    const { page } = course;
    assert.equal(await page.evaluate(() => window.servoCourse.reading()), true);
    await page.emulateMedia({ media: 'print' });
    const printed = await page.evaluate(() => {
      const section = document.querySelector('[data-window="FRM伺服驱动器"]');
      return {
        placed: Array.from(section.querySelectorAll('[data-control]')).every(e => getComputedStyle(e).position === 'absolute'),
        details: Array.from(section.querySelectorAll('.picture-details')).some(e => e.getClientRects().length > 0),
        words: section.querySelector('.picture-words').getClientRects().length > 0,
      };
    });
    assert.deepEqual(printed, { placed: true, details: false, words: true });
    course.check();
  } finally {
    await course.close();
  }
});
