// Without an LMS the progress stays in the browser: one local-storage entry per copy of the
// course (copies in two folders of one site, or two folders on one disk, keep apart).
(function () {
  'use strict';
  const lms = (window.servoCourseLms = window.servoCourseLms || {});

  function folderOf(location) {
    const path = String(location && location.pathname || '');
    return path.slice(0, path.lastIndexOf('/') + 1);
  }

  // → {read() → text or '', write(text)}, or null where storage is refused (private modes,
  // storage switched off): then nothing is remembered, and nothing is said about it.
  function localStore(win) {
    let storage;
    try {
      storage = win.localStorage;
      if (!storage) return null;
    } catch (e) {
      return null;
    }
    const key = `servo-course.progress:${folderOf(win.location)}`;
    return {
      read() {
        try {
          return storage.getItem(key) || '';
        } catch (e) {
          return '';
        }
      },
      write(text) {
        try {
          storage.setItem(key, text);
        } catch (e) { /* full or refused: the course runs on */ }
      },
    };
  }

  lms.localStore = localStore;
})();
