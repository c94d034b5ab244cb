// The site and the browser for the LMS tests: the site CTest built for the run (SERVO_WEB_SITE),
// or one built here with the tool of the build under test; Chromium as every browser test
// starts it.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

function lmsSite() {
  const given = process.env.SERVO_WEB_SITE;
  if (given && fs.existsSync(path.join(given, 'index.html'))) return given;
  const tool = process.env.SERVO_COURSE_TOOL || path.join(__dirname, '..', '..', 'build', 'servo-course-tool');
  const dir = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'servo-lms-site-')), 'site');
  execFileSync(tool, ['web', dir], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', ASAN_OPTIONS: 'detect_leaks=0' },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  process.on('exit', () => fs.rmSync(path.dirname(dir), { recursive: true, force: true }));
  return dir;
}

function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.SERVO_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--disable-quic'],
  });
}

module.exports = { lmsSite, launchBrowser };
