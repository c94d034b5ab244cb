// The web edition's own golden renders: every window and state at 800 x 600 in Chromium,
// compared pixel for pixel with tests/web/golden/ (web with web: the desktop draws text with
// another engine, so it is compared by boxes, lines and state instead). SERVO_REFRESH_WEB_GOLDEN=1
// rewrites the renders, on purpose only.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import pixelmatch from 'pixelmatch';
import { PNG } from 'pngjs';
import { launch, openCourse, goldenScenarios, runSteps, webDir } from './support/course.mjs';

const goldenDir = path.join(webDir, 'golden');
const refresh = process.env.SERVO_REFRESH_WEB_GOLDEN === '1';
const outputDir = process.env.SERVO_WEB_RENDERS_OUTPUT || path.join(os.tmpdir(), 'servo-web-renders');

let browser;
before(async () => { browser = await launch(); });
after(() => browser?.close());

for (const s of goldenScenarios()) {
  test(`render of ${s.name}`, async () => {
    const course = await openCourse(browser);
    try {
      await runSteps(course.page, s.steps);
      await course.page.waitForFunction(() => [...document.images].every(img => img.complete));
      const shot = await course.page.screenshot({ animations: 'disabled', caret: 'hide' });
      const file = path.join(goldenDir, `${s.name}.png`);
      if (refresh) {
        fs.mkdirSync(goldenDir, { recursive: true });
        fs.writeFileSync(file, shot);
      } else {
        assert.ok(fs.existsSync(file), `no golden render ${file} (SERVO_REFRESH_WEB_GOLDEN=1 writes it)`);
        const want = PNG.sync.read(fs.readFileSync(file));
        const got = PNG.sync.read(shot);
        assert.deepEqual([got.width, got.height], [want.width, want.height]);
        const diff = new PNG({ width: want.width, height: want.height });
        const differing = pixelmatch(want.data, got.data, diff.data, want.width, want.height, { threshold: 0.1 });
        if (differing) {
          fs.mkdirSync(outputDir, { recursive: true });
          fs.writeFileSync(path.join(outputDir, `${s.name}.png`), shot);
          fs.writeFileSync(path.join(outputDir, `${s.name}.diff.png`), PNG.sync.write(diff));
        }
        assert.equal(differing, 0, `${differing} pixels differ; the render and the difference are in ${outputDir}`);
      }
      course.check();
    } finally {
      await course.close();
    }
  });
}
