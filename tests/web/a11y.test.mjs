// Keyboard and screen reader: axe-core on every window finds nothing but the course's own
// colours (kept as the desktop shows them, listed in support/course.mjs), and the accessibility
// tree gives every control of the page a name.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openCourse, nextFrame, axeFaults } from './support/course.mjs';

let browser;
let course;
let pages;
before(async () => {
  browser = await launch();
  course = await openCourse(browser, { liveClock: true }); // axe-core waits on timers
  pages = await course.page.evaluate(() => window.servoCourse.pages().map(p => p.window));
});
after(async () => {
  await course?.close();
  await browser?.close();
});

// Roles of the window's controls in the accessibility tree that have no name.
async function unnamed(windowName) {
  const tree = await course.page.locator(`[data-window="${windowName}"]`).ariaSnapshot();
  return tree.split('\n').filter(line => /^\s*- (button|checkbox|radio|img|group|link|textbox)(\s*\[[^\]]*\])?:?\s*$/.test(line));
}

test('the title screen', async () => {
  assert.deepEqual(await axeFaults(course.page), []);
  assert.deepEqual(await unnamed('show1'), []);
  course.check();
});

test('the main window', async () => {
  await course.page.evaluate(() => window.servoCourse.enter());
  await nextFrame(course.page);
  assert.deepEqual(await axeFaults(course.page), []);
  course.check();
});

test('every page', async () => {
  const faults = [];
  for (const name of pages) {
    await course.page.evaluate(w => window.servoCourse.open(w), name);
    await nextFrame(course.page);
    for (const f of await axeFaults(course.page))
      faults.push(`${name}: ${f}`);
    for (const line of await unnamed(name))
      faults.push(`${name}: no name: ${line.trim()}`);
    await course.page.evaluate(w => window.servoCourse.close(w), name);
  }
  assert.deepEqual(faults, []);
  course.check();
});

// What a choice shows (the signal pages' explanation frames, the control modes' lines) is not
// there when a page opens: each option and check box in turn, and the page as it then stands.
test('every page after each choice', async () => {
  const faults = [];
  let choices = 0;
  for (const name of pages) {
    await course.page.evaluate(w => window.servoCourse.open(w), name);
    await nextFrame(course.page);
    const section = course.page.locator(`[data-window="${name}"]`);
    const inputs = await section.locator('[data-control] > input').all();
    for (const input of inputs) {
      const control = await input.evaluate(e => e.parentElement.dataset.control);
      await input.click();
      await nextFrame(course.page);
      ++choices;
      for (const f of await axeFaults(course.page))
        faults.push(`${name} after ${control}: ${f}`);
      for (const line of await unnamed(name))
        faults.push(`${name} after ${control}: no name: ${line.trim()}`);
    }
    await course.page.evaluate(w => window.servoCourse.close(w), name);
  }
  assert.ok(choices > 0, 'no page offered a choice');
  assert.deepEqual(faults, []);
  course.check();
});
