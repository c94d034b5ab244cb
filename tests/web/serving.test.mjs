// The site opens from the folder (file://) and from a static server on loopback alike, asks for
// nothing beyond its own folder, and every page has its own address: a link opens the main
// window with that page in front, without the title screen, and back and forward move between
// the pages brought to the front.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openCourse, serve, site, runSteps } from './support/course.mjs';

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve(site());
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const front = page => page.evaluate(() => window.servoCourse.front());

for (const where of ['file://', 'loopback']) {
  test(`from ${where}: the course, its pictures and fonts, nothing from elsewhere`, async () => {
    const course = await openCourse(browser, { base: where === 'loopback' ? server.base : null });
    try {
      await runSteps(course.page, [{ enter: true }, { menu: 'M主回路' }, { menu: 'PR02' }]);
      await course.page.waitForFunction(() => [...document.images].every(img => img.complete && img.naturalWidth > 0));
      const state = await course.page.evaluate(() => window.servoCourse.state());
      assert.deepEqual(state.open, ['frmPR02', 'frm主回路']);
      // Requests are seen (so none can pass unseen): the runtime, a picture and a font at least.
      const files = course.requests.map(url => decodeURIComponent(new URL(url).pathname).split('/').pop());
      for (const wanted of [/^course\.js$/, /\.png$/, /\.woff2$/])
        assert.ok(files.some(f => wanted.test(f)), `no request for ${wanted}: ${files.join(' ')}`);
      course.check();
    } finally {
      await course.close();
    }
  });

  test(`from ${where}: a page's own address, back and forward`, async () => {
    const course = await openCourse(browser, { hash: '#frmPR45', base: where === 'loopback' ? server.base : null });
    try {
      const { page } = course;
      const state = await page.evaluate(() => window.servoCourse.state());
      assert.equal(state.screen, 'main');
      assert.deepEqual(state.open, ['frmPR45']);
      await runSteps(page, [{ menu: 'PR02' }, { menu: 'M编码器' }]);
      assert.equal(await front(page), 'Frm编码器');
      await page.goBack();
      await page.waitForFunction(() => window.servoCourse.front() === 'frmPR02');
      await page.goBack();
      await page.waitForFunction(() => window.servoCourse.front() === 'frmPR45');
      await page.goForward();
      await page.waitForFunction(() => window.servoCourse.front() === 'frmPR02');
      assert.deepEqual(await page.evaluate(() => window.servoCourse.openPages()), ['frmPR02', 'frmPR45', 'Frm编码器']);
      course.check();
    } finally {
      await course.close();
    }
  });
}
