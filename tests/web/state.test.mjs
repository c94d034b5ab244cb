// The same behaviour in both editions: every scenario run against the desktop course (through
// `servo-course-tool state`) and in Chromium (through the learner's clicks and keys), the two
// states compared field by field.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { launch, openCourse, scenarios, desktopState, inParallel, runSteps, sourceDir } from './support/course.mjs';

// Scenario cases the web runtime does not pass yet, with the reason; each is reported as skipped.
const knownDifferences = {
};

let browser;
let desktop;
const all = scenarios();
before(async () => {
  browser = await launch();
  desktop = await inParallel(all, 2, s => desktopState(s.file));
});
after(() => browser?.close());

test('every golden render of the desktop has its scenario', () => {
  const renders = fs.readdirSync(path.join(sourceDir, 'tests/golden/800x600')).filter(f => f.endsWith('.png'));
  const names = new Set(all.map(s => s.name));
  assert.deepEqual(renders.map(f => f.slice(0, -4)).filter(n => !names.has(n)), []);
});

// Where the two differ, the first few differing fields, by path.
function differences(desk, web, where = '', out = []) {
  if (out.length >= 12)
    return out;
  if (desk === null || web === null || typeof desk !== 'object' || typeof web !== 'object') {
    if (JSON.stringify(desk) !== JSON.stringify(web))
      out.push(`${where || '/'}: desktop ${JSON.stringify(desk)}, web ${JSON.stringify(web)}`);
    return out;
  }
  for (const key of new Set([...Object.keys(desk), ...Object.keys(web)]))
    differences(desk[key], web[key], `${where}/${key}`, out);
  return out;
}

for (const [i, s] of all.entries()) {
  test(`scenario ${s.name}`, { skip: knownDifferences[s.name] || false }, async () => {
    const course = await openCourse(browser);
    try {
      await runSteps(course.page, s.steps);
      const web = await course.page.evaluate(() => window.servoCourse.state());
      assert.deepEqual(differences(desktop[i], web), [], `steps ${JSON.stringify(s.steps)}`);
      course.check();
    } finally {
      await course.close();
    }
  });
}
