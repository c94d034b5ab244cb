// The exact view at 100 %: in every window and state, every shown control's box in Chromium lies
// within 1 px of its twips (15 twips to the pixel), and every caption shows the very lines the
// desktop laid out, in order.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { launch, openCourse, goldenScenarios, runSteps, settle, toolPath } from './support/course.mjs';

let browser;
let described; // window name -> [{name, kind, box, container, lineEnds}]
before(async () => {
  browser = await launch();
  const dump = JSON.parse(execFileSync(toolPath(), ['dump'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    maxBuffer: 1 << 26 }));
  described = {};
  for (const w of dump.windows) {
    const list = [];
    const walk = (controls, container) => {
      for (const c of controls) {
        const name = c.index === null ? c.name : `${c.name}(${c.index})`;
        if (c.kind === 'Line')
          list.push({ name, kind: c.kind, container, ends: [c.x1 / 15, c.y1 / 15, c.x2 / 15, c.y2 / 15], width: c.borderWidth });
        else if ('width' in c)
          list.push({ name, kind: c.kind, container, box: { x: c.left / 15, y: c.top / 15, w: c.width / 15, h: c.height / 15 } });
        if (c.children)
          walk(c.children, name);
      }
    };
    walk(w.controls, null);
    described[w.name] = list;
  }
});
after(() => browser?.close());

// The boxes of a window's shown controls, each against its container's box (a top-level
// control against the page), and the text of each caption line.
function measure(windowName) {
  const course = window.servoCourse;
  const shown = course.state().windows[windowName] || {};
  const root = document.querySelector(`[data-window="${CSS.escape(windowName)}"]`);
  const out = {};
  for (const e of root.querySelectorAll('[data-control]')) {
    const name = e.dataset.control;
    if (!shown[name]?.visible)
      continue;
    const r = e.getBoundingClientRect();
    const parent = e.parentElement.closest('[data-control]');
    const p = parent && root.contains(parent) ? parent.getBoundingClientRect() : { left: 0, top: 0 };
    out[name] = { x: r.left - p.left, y: r.top - p.top, w: r.width, h: r.height, nested: !!parent,
                  lines: [...e.querySelectorAll(':scope .line')].filter(l => l.closest('[data-control]') === e).map(l => l.textContent) };
  }
  return out;
}

// The lines the desktop laid out for each captioned control, as the exporter took them from it.
function desktopLines(windowName) {
  const out = {};
  const walk = list => {
    for (const c of list || []) {
      if (c.lines)
        out[c.name] = c.lines;
      walk(c.children);
    }
  };
  walk(window.SERVO_COURSE_DATA.windows[windowName].controls);
  return out;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

for (const s of goldenScenarios()) {
  const windowName = s.name.split('+')[0];
  test(`boxes and lines of ${s.name}`, async () => {
    const course = await openCourse(browser);
    try {
      await runSteps(course.page, s.steps);
      await course.page.evaluate(() => window.servoCourse.setZoom(100));
      await settle(course.page);
      const seen = await course.page.evaluate(measure, windowName);
      const lines = await course.page.evaluate(desktopLines, windowName);
      const controls = described[windowName];
      const faults = [];
      // The page's own origin: where its top-level controls stand, less their twips.
      const top = controls.filter(c => c.box && !c.container && seen[c.name]);
      const origin = { x: median(top.map(c => seen[c.name].x - c.box.x)), y: median(top.map(c => seen[c.name].y - c.box.y)) };
      let measured = 0;
      for (const c of controls) {
        const got = seen[c.name];
        if (!got)
          continue;
        const at = c.container ? { x: got.x, y: got.y } : { x: got.x - origin.x, y: got.y - origin.y };
        if (c.box) {
          const off = Math.max(Math.abs(at.x - c.box.x), Math.abs(at.y - c.box.y), Math.abs(got.w - c.box.w), Math.abs(got.h - c.box.h));
          if (off > 1)
            faults.push(`${c.name}: ${[at.x, at.y, got.w, got.h].map(v => v.toFixed(1)).join(',')} for ${c.box.x},${c.box.y},${c.box.w},${c.box.h}`);
        } else { // a line: its box holds both ends and is no thicker than the line
          const [x1, y1, x2, y2] = c.ends;
          const reach = Math.max(1, c.width) + 1;
          const fits = at.x <= Math.min(x1, x2) + 1 && at.y <= Math.min(y1, y2) + 1
                    && at.x + got.w >= Math.max(x1, x2) - 1 && at.y + got.h >= Math.max(y1, y2) - 1
                    && at.x >= Math.min(x1, x2) - reach && at.y >= Math.min(y1, y2) - reach
                    && at.x + got.w <= Math.max(x1, x2) + reach && at.y + got.h <= Math.max(y1, y2) + reach;
          if (!fits)
            faults.push(`${c.name}: line box ${[at.x, at.y, got.w, got.h].map(v => v.toFixed(1)).join(',')} for ends ${c.ends.join(',')}`);
        }
        if (lines[c.name] && JSON.stringify(got.lines) !== JSON.stringify(lines[c.name]))
          faults.push(`${c.name}: lines ${JSON.stringify(got.lines)} for ${JSON.stringify(lines[c.name])}`);
        ++measured;
      }
      assert.deepEqual(faults, []);
      // Every shown control of the window was measured (none lost its name or element).
      const shown = Object.keys(seen).length;
      assert.equal(measured, shown, 'controls shown in the browser that the description does not have');
      course.check();
    } finally {
      await course.close();
    }
  });
}
