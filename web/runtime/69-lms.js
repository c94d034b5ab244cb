// Progress, resume and completion: with an LMS through its run-time API, without one in the
// browser's local storage. What is kept: the pages seen, the pages open (front first), the zoom;
// the front page is also the LMS's location. Completion: every page seen.
//
// Every page opened, closed or brought to the front is committed at once: browsers no longer let
// a page that is going away make a synchronous request, so a save left for the end is lost when
// the learner closes the tab. 退出, or the page going away for good, ends the session: exit set
// to suspend (so the next visit resumes), one Terminate, and nothing after it.
(function () {
  'use strict';
  const lms = window.servoCourseLms;
  const course = window.servoCourse;
  if (!lms || !course) return;

  const warned = new Set();
  function warn(key, text) {
    if (warned.has(key)) return;
    warned.add(key);
    try {
      console.warn(`servo-course: ${text}`);
    } catch (e) { /* nowhere to say it */ }
  }

  // Nothing of ours may throw into the course's events or the LMS's frame.
  function guarded(fn) {
    return function (...args) {
      try {
        return fn.apply(this, args);
      } catch (e) {
        warn('internal', `progress not recorded: ${e && e.message ? e.message : e}`);
        return undefined;
      }
    };
  }

  const pages = course.pages();
  const names = pages.map((page) => page.window);
  const seen = new Set();
  let ended = false;

  function progressNow() {
    const open = course.openPages().filter((name) => names.includes(name));
    for (const name of open) seen.add(name);
    return { seen: [...seen], open, zoom: course.zoom() };
  }

  // The start plan's pages are opened in turn, each in front of the last: back first.
  function planOf(progress) {
    const plan = { open: [...progress.open].reverse(), front: progress.open[0] || null };
    if (progress.zoom !== null) plan.zoom = progress.zoom;
    return plan;
  }

  // Saves run after the event that asked for them and any it brings along (opening a page also
  // brings it to the front): one save, one commit.
  function batched(save) {
    let queued = false;
    let commitWanted = false;
    const flush = guarded((commitToo) => {
      const commit = commitWanted || commitToo === true;
      queued = false;
      commitWanted = false;
      save(commit);
    });
    return {
      request(commit) {
        commitWanted = commitWanted || commit;
        if (!queued) {
          queued = true;
          Promise.resolve().then(flush);
        }
      },
      flush,
    };
  }

  function withLms(connection) {
    if (!connection.initialize()) return;
    const el = connection.elements;
    const kept = connection.get(el.suspendData);
    let resumed = null;
    if (kept !== '' || connection.get(el.entry) === 'resume') {
      const read = lms.codec.decode(kept, names);
      if (read.progress) resumed = read.progress;
      else warn('suspend-data', `the progress the LMS kept is ${read.problem}: the course starts from the beginning`);
    }
    if (resumed) for (const name of resumed.seen) seen.add(name);

    let status = connection.get(el.status);
    const measured = el.progress ? Number(connection.get(el.progress)) || 0 : 0;
    const written = new Map([[el.location, connection.get(el.location)], [el.suspendData, kept]]);
    let unsaved = false;
    const write = (element, value) => {
      if (written.get(element) === value) return;
      written.set(element, value);
      if (connection.set(element, value)) unsaved = true;
    };
    if (connection.notStarted(status)) {
      status = 'incomplete';
      write(el.status, status);
    }

    function save(commit) {
      if (!connection.isOpen()) return;
      const progress = progressNow();
      write(el.location, progress.open[0] || '');
      write(el.suspendData, lms.codec.encode(progress, names));
      // A learner who finished stays finished, whatever this visit's data says.
      if (seen.size === names.length && !connection.done(status)) {
        status = 'completed';
        write(el.status, status);
      }
      if (el.progress) {
        const measure = connection.done(status) ? 1 : Math.max(measured, seen.size / names.length);
        write(el.progress, String(Math.round(measure * 10000) / 10000));
      }
      if (commit && unsaved && connection.commit()) unsaved = false;
    }
    const saves = batched(save);

    const end = guarded(() => {
      if (ended) return;
      ended = true;
      save(false);
      connection.set(el.exit, 'suspend');
      connection.set(el.sessionTime, connection.sessionTime());
      connection.terminate();
    });

    if (resumed) course.onStart(guarded(() => planOf(resumed)));
    for (const event of ['opened', 'closed', 'front']) course.on(event, guarded(() => ended || saves.request(true)));
    course.on('zoom', guarded(() => ended || saves.request(false)));
    course.on('exit', end);
    // A page kept for going back (persisted) may come back: it keeps its session.
    window.addEventListener('pagehide', guarded((event) => (event.persisted ? saves.flush(true) : end())));
    document.addEventListener('visibilitychange', guarded(() => {
      if (document.visibilityState === 'hidden' && !ended) saves.flush(true);
    }));
  }

  function withoutLms(store) {
    const kept = store.read();
    const read = lms.codec.decode(kept, names);
    if (kept !== '' && !read.progress) warn('local', `the progress kept in this browser is ${read.problem}: the course starts from the beginning`);
    const stored = read.progress;
    if (stored) for (const name of stored.seen) seen.add(name);

    // Until the learner answers the offer (or goes on without it), what was kept stays as it was.
    let offer = null;
    let waiting = Boolean(stored && stored.open.length);
    const save = () => {
      if (!ended && !waiting) store.write(lms.codec.encode(progressNow(), names));
    };
    const saves = batched(save);
    const captionOf = (name) => pages[names.indexOf(name)].caption;

    // Asked once the main window is up and the start is done (a link to a page, or a reload,
    // which keeps the front page's address, has opened that page): not when every page kept is
    // open already.
    course.on('ready', guarded(() => setTimeout(guarded(() => {
      if (!waiting || offer || ended) return;
      const open = course.openPages();
      if (stored.open.every((name) => open.includes(name))) {
        waiting = false;
        saves.request(false);
        return;
      }
      offer = lms.showOffer(document, stored.open.map(captionOf), guarded((reopen) => {
        waiting = false;
        if (reopen) {
          for (const name of [...stored.open].reverse()) course.open(name);
          if (stored.zoom !== null) course.setZoom(stored.zoom);
        }
        saves.request(false);
      }));
    }), 0)));
    const changed = guarded(() => {
      if (waiting && offer) {
        offer.close();
        waiting = false;
      }
      saves.request(false);
    });
    for (const event of ['opened', 'closed']) course.on(event, changed);
    for (const event of ['front', 'zoom']) course.on(event, guarded(() => saves.request(false)));
    course.on('exit', guarded(() => {
      saves.flush();
      ended = true;
    }));
  }

  guarded(() => {
    const found = lms.findApi(window);
    if (found) {
      withLms(lms.connect(found, warn));
    } else {
      const store = lms.localStore(window);
      if (store) withoutLms(store);
    }
  })();
})();
