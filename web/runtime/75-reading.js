// The reading view: each page's own elements reflowed for a narrow screen instead of placed at
// their boxes, so the state is the exact view's (the same options and boxes) and no text exists
// twice. Reading order comes from the geometry: rows top to bottom, left to right within a row,
// a frame with its contents; what a choice shows (an explanation frame, a diagram) follows the
// chosen option or box. Pictures take the screen's width, their description one tap away.
// Screens narrower than 60 % of the pages' width start in it; the button beside the menu bar
// switches, and the choice is remembered.
(function (rt) {
  'use strict';

  const remembered = 'servoCourse.view';
  const api = window.servoCourse;
  let button = null;

  // Sorted into rows: an element joins the row whose band holds its vertical middle.
  function readingOrder(items) {
    const sorted = items.slice().sort((a, b) => a.c.box.y - b.c.box.y || a.c.box.x - b.c.box.x);
    const rows = [];
    for (const item of sorted) {
      const middle = item.c.box.y + item.c.box.h / 2;
      const row = rows.find((r) => middle >= r.top && middle < r.bottom);
      if (row) row.items.push(item);
      else rows.push({top: item.c.box.y, bottom: item.c.box.y + Math.max(item.c.box.h, 1), items: [item]});
    }
    return rows.flatMap((r) => r.items.sort((a, b) => a.c.box.x - b.c.box.x));
  }

  const checked = (item) => {
    const input = item.e.querySelector(':scope > input');
    return !!input && input.checked;
  };

  // Orders one container's controls; recomputed after every choice on the page.
  function arrange(w, controls) {
    const items = controls.filter((c) => c.box && w.controls[c.name]).map((c) => ({c, e: w.controls[c.name]}));
    const shownAtStart = readingOrder(items.filter((i) => i.c.visible !== false));
    const shownByChoice = readingOrder(items.filter((i) => i.c.visible === false));
    shownAtStart.forEach((item, n) => {
      item.e.style.order = String(n * 10);
    });

    const chosen = shownAtStart.filter(checked).pop();
    const after = chosen ? Number(chosen.e.style.order) : shownAtStart.length * 10;
    shownByChoice.forEach((item, n) => {
      item.e.style.order = String(after + 1 + Math.min(n, 8));
    });
    // A picture's description stands right under it (the same order; it follows in the page).
    for (const item of items) {
      const next = item.e.nextElementSibling;
      if (next && next.classList.contains('picture-details')) next.style.order = item.e.style.order;
    }
    for (const c of controls) if (c.children) arrange(w, c.children);
  }

  // What each picture shows, in words, under it; shown in the reading view only.
  function describePictures(w) {
    for (const [name, c] of Object.entries(w.kinds)) {
      if (c.kind !== 'Image' || !c.description) continue;
      const img = w.controls[name];
      const details = rt.element('details', {class: 'picture-details'}, [
        rt.element('summary', {text: '图片说明：' + c.alt}), rt.element('p', {text: c.description})]);
      img.after(details);
    }
  }

  function prepare(name) {
    const w = rt.live[name];
    if (!w || w.readingReady) return;
    w.readingReady = true;
    describePictures(w);
    arrange(w, w.data.controls || []);
    w.element.addEventListener('change', () => arrange(w, w.data.controls || []));
  }

  function widest() {
    return Math.max(...rt.data.pages.map((p) => rt.data.windows[p.window].client.w));
  }

  rt.setReading = function (on, remember) {
    rt.reading = !!on;
    document.documentElement.classList.toggle('reading-view', rt.reading);
    if (button) {
      button.setAttribute('aria-pressed', String(rt.reading));
      button.textContent = rt.reading ? '原样视图' : '阅读视图';
    }
    if (remember !== false) {
      try {
        localStorage.setItem(remembered, rt.reading ? 'reading' : 'exact');
      } catch (e) {
        // not remembered: storage switched off
      }
    }
    const front = rt.pageOrder[0];
    if (front && rt.live[front]) rt.live[front].element.scrollIntoView({block: 'start'});
    rt.applyZoom();
  };

  // The start: a remembered choice, or the screen's width.
  rt.startPlans.push(() => {
    let view = null;
    try {
      view = localStorage.getItem(remembered);
    } catch (e) {
      view = null;
    }
    const narrow = Math.min(window.innerWidth, screen.width || Infinity) < widest() * 0.6;
    rt.setReading(view ? view === 'reading' : narrow, false);
    return null;
  });

  api.on('opened', prepare);
  api.on('ready', () => {
    button = rt.element('button', {type: 'button', class: 'view-button', 'aria-pressed': String(!!rt.reading),
      text: rt.reading ? '原样视图' : '阅读视图', title: '阅读视图：文字随屏幕宽度排列 Reading view'});
    button.addEventListener('click', () => rt.setReading(!rt.reading));
    rt.main.bar.after(button);
  });

  Object.assign(api, {
    reading: () => !!rt.reading,
    setReading: (on) => rt.setReading(on),
  });
})(courseRuntime);
