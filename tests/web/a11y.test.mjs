// Keyboard and screen reader: axe-core on every window finds nothing but the course's own
// yellow-on-grey captions (kept as the desktop shows them), and the accessibility tree gives
// every control of the page a name.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { launch, openCourse, nextFrame } from './support/course.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
// Colour pairs of the course's own design that stay as they are (foreground on background): the
// red labels of the block diagram on white (4.0:1) and the yellow captions on grey.
const keptColours = new Set(['#ff0000 on #ffffff', '#ffff00 on #c0c0c0', '#ffff00 on #808080']);

let browser;
let course;
let pages;
before(async () => {
  browser = await launch();
  course = await openCourse(browser, { liveClock: true }); // axe-core waits on timers
  await course.page.addScriptTag({ path: axePath });
  pages = await course.page.evaluate(() => window.servoCourse.pages().map(p => p.window));
});
after(async () => {
  await course?.close();
  await browser?.close();
});

async function violations() {
  const found = await course.page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'], preload: false });
    return result.violations.map(v => ({ id: v.id, nodes: v.nodes.map(n => ({ target: n.target.join(' '),
      colours: n.any.map(a => a.data && a.data.fgColor ? `${a.data.fgColor} on ${a.data.bgColor}` : null).find(Boolean) })) }));
  });
  const faults = [];
  for (const v of found)
    for (const n of v.nodes)
      if (!(v.id === 'color-contrast' && keptColours.has(n.colours)))
        faults.push(`${v.id}: ${n.target}${n.colours ? ` (${n.colours})` : ''}`);
  return faults;
}

// Roles of the window's controls in the accessibility tree that have no name.
async function unnamed(windowName) {
  const tree = await course.page.locator(`[data-window="${windowName}"]`).ariaSnapshot();
  return tree.split('\n').filter(line => /^\s*- (button|checkbox|radio|img|group|link|textbox)(\s*\[[^\]]*\])?:?\s*$/.test(line));
}

test('the title screen', async () => {
  assert.deepEqual(await violations(), []);
  assert.deepEqual(await unnamed('show1'), []);
  course.check();
});

test('the main window', async () => {
  await course.page.evaluate(() => window.servoCourse.enter());
  await nextFrame(course.page);
  assert.deepEqual(await violations(), []);
  course.check();
});

test('every page', async () => {
  const faults = [];
  for (const name of pages) {
    await course.page.evaluate(w => window.servoCourse.open(w), name);
    await nextFrame(course.page);
    for (const f of await violations())
      faults.push(`${name}: ${f}`);
    for (const line of await unnamed(name))
      faults.push(`${name}: no name: ${line.trim()}`);
    await course.page.evaluate(w => window.servoCourse.close(w), name);
  }
  assert.deepEqual(faults, []);
  course.check();
});
