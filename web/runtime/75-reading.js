// The reading view: each page's own elements reflowed for a narrow screen instead of placed at
// their boxes, so the state is the exact view's (the same options and boxes) and no text exists
// twice. Reading order comes from the geometry: rows top to bottom, left to right within a row,
// a frame with its contents; a page the exporter gives an order of its own is read in that
// order. What a choice shows (an explanation frame, a diagram) follows the chosen option or box.
// The elements are moved into that order, not only drawn in it, so a screen reader and the Tab
// key meet them as they are seen; the exact view gets its own order (the tab order) back.
// Pictures take the screen's width, their description one tap away. Screens narrower than 60 %
// of the pages' width start in it; the button beside the menu bar switches, and the choice is
// remembered.
(function (rt) {
  'use strict';

  const remembered = 'servoCourse.view';
  const api = window.servoCourse;
  let button = null;

  // Recursive cuts: the items split where a horizontal gap runs across all of them (rows, top to
  // bottom), else where a vertical gap does (columns, left to right); items that no gap separates
  // (labels lying on a picture) are read by their top, then their left edge.
  function cutOrder(items) {
    if (items.length < 2) return items;
    for (const [from, size] of [['y', 'h'], ['x', 'w']]) {
      const sorted = items.slice().sort((a, b) => a.c.box[from] - b.c.box[from]);
      const groups = [[sorted[0]]];
      let reach = sorted[0].c.box[from] + sorted[0].c.box[size];
      for (const item of sorted.slice(1)) {
        if (item.c.box[from] >= reach) groups.push([]);
        groups[groups.length - 1].push(item);
        reach = Math.max(reach, item.c.box[from] + item.c.box[size]);
      }
      if (groups.length > 1) return groups.flatMap(cutOrder);
    }
    return items.slice().sort((a, b) => a.c.box.y - b.c.box.y || a.c.box.x - b.c.box.x);
  }

  const checked = (item) => {
    const input = item.e.querySelector(':scope > input');
    return !!input && input.checked;
  };

  // One container's items in reading order, for the state the page is in now.
  function readingOrder(items, fixed) {
    const listed = fixed.map((name) => items.find((i) => i.c.name === name)).filter(Boolean);
    const rest = items.filter((i) => !listed.includes(i));
    const shownAtStart = listed.concat(cutOrder(rest.filter((i) => i.c.visible !== false)));
    const shownByChoice = cutOrder(rest.filter((i) => i.c.visible === false));
    const chosen = shownAtStart.filter(checked).pop();
    const at = chosen ? shownAtStart.indexOf(chosen) + 1 : shownAtStart.length;
    return shownAtStart.slice(0, at).concat(shownByChoice, shownAtStart.slice(at));
  }

  // The elements of each container, in reading order or back in their own (tab) order. A
  // picture's description stays right after its picture. Moving an element takes the focus from
  // it; it is given back.
  function arrange(w) {
    const focused = document.activeElement;
    const place = (container, list, fixed) => {
      if (!w.tabOrder.has(container)) w.tabOrder.set(container, Array.from(container.children));
      const items = list.filter((c) => c.box && w.controls[c.name]).map((c) => ({c, e: w.controls[c.name]}));
      const order = rt.reading ? readingOrder(items, fixed).map((i) => i.e) : w.tabOrder.get(container);
      for (const e of order) {
        container.append(e);
        if (e.details) container.append(e.details);
      }
      for (const c of list) if (c.children) place(w.controls[c.name], c.children, []);
    };
    place(w.client, w.data.controls || [], w.data.readingOrder || []);
    if (focused && focused !== document.activeElement && w.element.contains(focused)) focused.focus({preventScroll: true});
    w.arrangedReading = rt.reading;
  }

  // What each picture shows, in words, right after it; shown in the reading view only.
  function describePictures(w) {
    for (const [name, c] of Object.entries(w.kinds)) {
      if (c.kind !== 'Image' || !c.description) continue;
      const img = w.controls[name];
      img.details = rt.element('details', {class: 'picture-details'}, [
        rt.element('summary', {text: '图片说明：' + c.alt}), rt.element('p', {text: c.description})]);
      img.after(img.details);
    }
  }

  function prepare(name) {
    const w = rt.live[name];
    if (!w || w.tabOrder) return;
    w.tabOrder = new Map();
    describePictures(w);
    for (const line of w.client.querySelectorAll('.label .line')) if (!line.textContent.trim()) line.classList.add('blank');
    if (rt.reading) arrange(w);
    // A choice can show an explanation that is read after the chosen option.
    w.element.addEventListener('change', () => {
      if (rt.reading) arrange(w);
    });
  }

  function widest() {
    return Math.max(...rt.data.pages.map((p) => rt.data.windows[p.window].whole.w));
  }

  rt.setReading = function (on, remember) {
    const focused = document.activeElement;
    rt.reading = !!on;
    document.documentElement.classList.toggle('reading-view', rt.reading);
    if (button) {
      button.setAttribute('aria-pressed', String(rt.reading));
    }
    if (remember !== false) {
      try {
        localStorage.setItem(remembered, rt.reading ? 'reading' : 'exact');
      } catch (e) {
        // not remembered: storage switched off
      }
    }
    for (const name of rt.pageOrder) if (rt.live[name].tabOrder && rt.live[name].arrangedReading !== rt.reading) arrange(rt.live[name]);
    rt.applyZoom();
    // The learner stays where he was on the page: a switch by the button gives the focus back
    // to the control that had it last.
    const front = rt.pageOrder[0] && rt.live[rt.pageOrder[0]];
    if (front) {
      if (focused === button) rt.focusFirst(front);
      front.element.scrollIntoView({block: 'start'});
    }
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
    // One name, pressed or not: a toggle that renamed itself would be announced as another button.
    button = rt.element('button', {type: 'button', class: 'view-button', 'aria-pressed': String(!!rt.reading),
      text: '阅读视图', title: '阅读视图：文字随屏幕宽度排列 Reading view'});
    button.addEventListener('click', () => rt.setReading(!rt.reading));
    rt.main.bar.after(button);
  });

  Object.assign(api, {
    reading: () => !!rt.reading,
    setReading: (on) => rt.setReading(on),
  });
})(courseRuntime);
