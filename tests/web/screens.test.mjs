// Any screen: on a laptop, a large screen and a phone, fit shows every page whole inside the
// visible viewport, nothing lies out of reach beyond it, and a tap chooses an option.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openCourse, settle } from './support/course.mjs';

const screens = [
  { name: '1366 x 768', context: { viewport: { width: 1366, height: 768 }, hasTouch: true } },
  { name: '1920 x 1080', context: { viewport: { width: 1920, height: 1080 }, hasTouch: true } },
  { name: '390 x 844 phone', context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
];

let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

// Where the front page, its shown controls (as far as the page shows them: what lies beyond its
// edge is cut off on the desktop too) and the menu bar's items lie beyond what the screen shows.
function outOfView() {
  const view = window.visualViewport;
  const inside = r => r.left >= -0.5 && r.top >= -0.5 && r.right <= view.width + 0.5 && r.bottom <= view.height + 0.5;
  const front = window.servoCourse.front();
  const shown = window.servoCourse.state().windows[front];
  const pageElement = document.querySelector(`[data-window="${CSS.escape(front)}"]`);
  const edge = pageElement.getBoundingClientRect();
  const out = [];
  if (!inside(edge))
    out.push(`the page at ${JSON.stringify(edge)}`);
  for (const e of pageElement.querySelectorAll('[data-control]')) {
    const r = e.getBoundingClientRect();
    const seen = { left: Math.max(r.left, edge.left), top: Math.max(r.top, edge.top),
                   right: Math.min(r.right, edge.right), bottom: Math.min(r.bottom, edge.bottom) };
    if (shown[e.dataset.control]?.visible && !inside(seen))
      out.push(`${e.dataset.control} at ${JSON.stringify(r)}`);
  }
  for (const item of window.servoCourse.pages().length ? document.querySelectorAll('[data-menu]') : [])
    if (item.getClientRects().length && !inside(item.getBoundingClientRect()))
      out.push(`menu ${item.dataset.menu}`);
  const page = document.scrollingElement;
  if (page.scrollWidth > page.clientWidth + 1 || page.scrollHeight > page.clientHeight + 1)
    out.push(`the document scrolls: ${page.scrollWidth} x ${page.scrollHeight} in ${page.clientWidth} x ${page.clientHeight}`);
  return out;
}

for (const screen of screens) {
  test(`fit on ${screen.name}`, async () => {
    const course = await openCourse(browser, { context: screen.context, hash: '#FrmIF开关量输入' });
    try {
      const { page } = course;
      // Fit is the exact view's: a phone starts in the reading view, the learner chooses this one.
      await page.evaluate(() => window.servoCourse.setReading(false));
      await page.evaluate(() => window.servoCourse.setZoom('fit'));
      const faults = [];
      for (const w of await page.evaluate(() => window.servoCourse.pages().map(p => p.window))) {
        await page.evaluate(name => window.servoCourse.open(name), w);
        await settle(page);
        for (const f of await page.evaluate(outOfView))
          faults.push(`${w}: ${f}`);
      }
      assert.deepEqual(faults, []);

      // A tap on an option of the signal page chooses it, as a click does.
      await page.evaluate(() => window.servoCourse.open('FrmIF开关量输入'));
      await settle(page);
      await page.locator('[data-window="FrmIF开关量输入"] [data-control="Option1(3)"]').tap();
      await settle(page);
      const state = await page.evaluate(() => window.servoCourse.state());
      assert.equal(state.front, 'FrmIF开关量输入');
      assert.equal(state.windows['FrmIF开关量输入']['Option1(3)'].checked, true);
      course.check();
    } finally {
      await course.close();
    }
  });
}
