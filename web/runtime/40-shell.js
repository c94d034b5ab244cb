// The shell: the title screen, the main window with its menu (the table of contents), the pages
// opening and closing in it, the end of the course, and the state the tests compare.
(function (rt) {
  'use strict';

  const api = window.servoCourse;
  rt.menuEnabled = {};

  // The measured screen: a fixed element the size of what the browser shows, whatever width
  // the page itself was given (on a phone the layout viewport is wider than the screen).
  function stage() {
    if (!rt.stage) {
      rt.stage = rt.element('div', {class: 'stage', id: 'course'});
      document.body.append(rt.stage);
      new ResizeObserver(() => rt.applyZoom()).observe(rt.stage);
    }
    return rt.stage;
  }

  // The browser's title bar shows the main window's title, with the front page's as the desktop
  // shows a maximized page's; its runs of spaces kept (a title collapses ordinary ones).
  function setTitle() {
    const front = rt.pageOrder[0];
    const caption = front ? rt.data.windows[front].caption : null;
    const title = rt.screen === 'ended' ? '课程已结束 — ' + rt.data.title
      : caption ? `${rt.data.title} - [${caption}]` : rt.data.title;
    document.title = title.replace(/ (?= )/g, '\u00a0');
  }

  // --- title screen ---
  rt.showTitle = function () {
    rt.screen = 'title';
    const w = rt.loadWindow('show1');
    w.element.classList.add('title-screen');
    stage().append(w.element);
    w.running = w.timers.filter((t) => t.enabled && t.interval > 0)
      .map((t) => setInterval(() => rt.raise(w, t.name, 'Timer'), t.interval));
    rt.applyZoom();
    rt.focusFirst(w);
    setTitle();
  };

  // --- main window ---
  function menuButton(item, level) {
    const button = rt.element('button', {type: 'button', role: 'menuitem', class: 'menu-item', tabindex: '-1', text: item.caption});
    button.dataset.menu = item.name;
    if (item.children) {
      button.setAttribute('aria-haspopup', 'menu');
      button.setAttribute('aria-expanded', 'false');
      if (level > 1) button.classList.add('has-submenu');
    }
    rt.menuEnabled[item.name] = item.enabled;
    if (!item.enabled) button.setAttribute('aria-disabled', 'true');
    const li = rt.element('li', {role: 'none'}, [button]);
    if (item.children) {
      const list = rt.element('ul', {role: 'menu', class: 'submenu', 'aria-label': item.caption, hidden: true});
      for (const child of item.children) list.append(menuButton(child, level + 1));
      li.append(list);
    }
    return li;
  }

  rt.showMain = function () {
    rt.screen = 'main';
    const main = rt.element('div', {class: 'main-window'});
    main.dataset.window = 'MDIForm1';
    const bar = rt.element('ul', {role: 'menubar', class: 'menubar', 'aria-label': '课程目录'});
    for (const item of rt.data.menu) bar.append(menuButton(item, 1));
    bar.querySelector('button').tabIndex = 0;
    const closeBox = rt.element('button', {type: 'button', class: 'close-box', 'aria-label': '关闭页面', title: '关闭页面', hidden: true, text: '×'});
    closeBox.addEventListener('click', () => rt.closeFront());
    const area = rt.element('main', {class: 'page-area'});
    area.style.backgroundColor = rt.data.chrome.workspace;
    main.append(rt.element('nav', {class: 'menu-row'}, [bar, closeBox]), area);
    rt.main = {element: main, bar, area, closeBox};
    rt.live.MDIForm1 = {name: 'MDIForm1', data: rt.data.windows.MDIForm1, controls: {}, kinds: {}, element: main};
    stage().append(main);
    new ResizeObserver(() => rt.applyZoom()).observe(area);
    rt.wireMenu(bar);
    setTitle();
    rt.emit('ready');
  };

  rt.setMenuEnabled = function (name, enabled) {
    rt.menuEnabled[name] = enabled;
    const button = rt.main && rt.main.bar.querySelector(`[data-menu="${CSS.escape(name)}"]`);
    if (button) {
      if (enabled) button.removeAttribute('aria-disabled');
      else button.setAttribute('aria-disabled', 'true');
    }
  };

  // Choosing a menu item: a greyed one does nothing; an item runs its handler.
  rt.choose = function (name) {
    if (rt.screen !== 'main' || !rt.menuEnabled[name]) return;
    const page = rt.data.pages.find((p) => p.menuItem === name);
    if (page) rt.openPage(page.window);
    else rt.raise(rt.live.MDIForm1, name, 'Click');
  };

  // --- pages ---
  rt.focusables = function (w) {
    return Object.entries(w.kinds)
      .filter(([, c]) => c.focusable)
      .sort((a, b) => a[1].tabIndex - b[1].tabIndex)
      .map(([name]) => w.controls[name])
      .filter((e) => rt.shown(e))
      .map((e) => (e.matches('label') ? e.querySelector('input') : e));
  };

  rt.shown = function (e) {
    for (let at = e; at && !at.classList.contains('client'); at = at.parentElement) if (at.hidden) return false;
    return true;
  };

  rt.focusFirst = function (w) {
    const target = (w.lastFocus && w.element.contains(w.lastFocus) && rt.shown(w.lastFocus) && w.lastFocus) || rt.focusables(w)[0];
    if (target) target.focus({preventScroll: true});
    else w.element.focus({preventScroll: true});
  };

  function showFront(how) {
    const front = rt.pageOrder[0] || null;
    for (const name of rt.pageOrder) rt.live[name].element.hidden = name !== front;
    rt.main.closeBox.hidden = !front;
    if (front) {
      rt.main.closeBox.setAttribute('aria-label', '关闭页面 ' + rt.data.windows[front].caption);
      rt.focusFirst(rt.live[front]);
      if (how === 'push' && location.hash !== '#' + front) history.pushState({front}, '', '#' + front);
      else if (how !== 'history') history.replaceState({front}, '', '#' + front);
    } else if (how !== 'history') {
      history.replaceState({front: null}, '', location.pathname + location.search);
    }
    setTitle();
    rt.applyZoom();
    rt.emit('front', front);
  }

  // The item's Click: build the page if it is not loaded, show it in front, grey its item.
  rt.openPage = function (name, how) {
    const page = rt.page(name);
    if (!page || rt.screen !== 'main') return;
    let w = rt.live[name];
    const opened = !w;
    if (opened) {
      w = rt.loadWindow(name);
      w.element.classList.add('page');
      w.element.tabIndex = -1;
      w.element.addEventListener('focusin', (ev) => {
        w.lastFocus = ev.target;
      });
      rt.main.area.append(w.element);
    }
    rt.pageOrder = [name, ...rt.pageOrder.filter((p) => p !== name)];
    rt.setMenuEnabled(page.menuItem, false);
    if (opened) rt.emit('opened', name);
    showFront(how || 'push');
  };

  rt.bringToFront = function (name, how) {
    if (!rt.pageOrder.includes(name)) return;
    rt.pageOrder = [name, ...rt.pageOrder.filter((p) => p !== name)];
    showFront(how || 'push');
  };

  // Closing, by the close button or any other way: Unload (whose handler runs the closing once
  // more), then the item is choosable again.
  rt.closePage = function (name) {
    const page = rt.page(name);
    const w = rt.live[name];
    if (w) rt.unloadWindow(w);
    if (page) rt.setMenuEnabled(page.menuItem, true);
    if (!rt.live[name] && rt.pageOrder.includes(name)) {
      rt.pageOrder = rt.pageOrder.filter((p) => p !== name);
      rt.emit('closed', name);
      if (rt.screen === 'main') showFront('replace');
    }
  };

  // The front page's close box: the window goes away, its Unload runs the closing.
  rt.closeFront = function () {
    const front = rt.pageOrder[0];
    if (front) rt.closePage(front);
  };

  rt.nextPage = function (backwards) {
    if (rt.pageOrder.length < 2) return;
    const order = rt.pageOrder.slice();
    const name = backwards ? order[1] : order[order.length - 1];
    rt.bringToFront(name, 'push');
  };

  // --- the end ---
  function showEnded() {
    rt.screen = 'ended';
    for (const child of Array.from(stage().children)) child.remove();
    rt.main = null;
    const note = rt.element('div', {class: 'ended', role: 'status'}, [
      rt.element('p', {lang: 'zh-CN', text: '课程已结束。'}),
      rt.element('p', {lang: 'en', text: 'The course has ended.'}),
      rt.element('p', {}, [rt.element('a', {href: location.pathname + location.search, text: '重新开始 Start again'})]),
    ]);
    stage().append(note);
    setTitle();
    history.replaceState(null, '', location.pathname + location.search);
  }

  // The title screen's strip outside the picture: at once, no Unload runs.
  rt.endCourse = function () {
    for (const w of Object.values(rt.live)) for (const t of w.running || []) clearInterval(t);
    rt.live = {};
    showEnded();
  };

  // 退出: every open page is unloaded first (each runs its closing), then the main window.
  rt.exitCourse = function () {
    if (rt.screen !== 'main') return;
    rt.emit('exit');
    for (const name of rt.pageOrder.slice()) if (rt.live[name]) rt.unloadWindow(rt.live[name]);
    rt.pageOrder = [];
    delete rt.live.MDIForm1;
    showEnded();
  };

  // --- the state the tests compare with the desktop's ---
  function windowState(w) {
    const controls = {};
    const active = document.activeElement;
    for (const [name, c] of Object.entries(w.kinds)) {
      const e = w.controls[name];
      // A control holds the focus itself (a check box through its input), not through a child.
      const s = {visible: rt.shown(e), enabled: true, focused: !!active && active.closest('[data-control]') === e};
      if (c.kind === 'CheckBox' || c.kind === 'OptionButton') s.checked = rt.value(w, name) !== 0;
      controls[name] = s;
    }
    return controls;
  }

  rt.state = function () {
    const state = {screen: rt.screen};
    const menu = {};
    const windows = {};
    if (rt.screen === 'title') {
      const w = rt.live.show1;
      const shown = rt.control(w, 'Imgmain').dataset.picture;
      state.titlePicture = [...Array(8).keys()].find((n) => rt.control(w, 'Image2', n).dataset.picture === shown);
      windows.show1 = windowState(w);
    } else if (rt.screen === 'main') {
      Object.assign(menu, rt.menuEnabled);
      windows.MDIForm1 = {};
      for (const name of rt.pageOrder) windows[name] = windowState(rt.live[name]);
    }
    state.menu = menu;
    state.open = rt.screen === 'main' ? rt.pageOrder.slice() : [];
    state.front = state.open[0] || null;
    state.windows = windows;
    return state;
  };

  Object.assign(api, {
    open: (name) => {
      const page = rt.page(name);
      if (!page) throw new Error('no page named ' + name);
      if (rt.live[name]) rt.bringToFront(name);
      else rt.choose(page.menuItem);
    },
    close: (name) => rt.closePage(name),
    front: () => (rt.screen === 'main' && rt.pageOrder[0]) || null,
    openPages: () => (rt.screen === 'main' ? rt.pageOrder.slice() : []),
    enter: () => {
      if (rt.screen === 'title') rt.raise(rt.live.show1, 'Image1', 'Click');
    },
    tick: () => {
      if (rt.screen === 'title') rt.raise(rt.live.show1, 'Timer1', 'Timer');
    },
    exit: () => rt.choose('退出'),
    state: () => rt.state(),
  });

  // --- start ---
  function hashPlan() {
    const name = decodeURIComponent(location.hash.replace(/^#/, ''));
    return rt.page(name) ? {open: [name], front: name} : null;
  }

  rt.start = function () {
    let plan = null;
    for (const fn of rt.startPlans) plan = fn() || plan;
    plan = hashPlan() || plan;
    rt.loadZoom();
    if (plan && plan.zoom !== undefined) rt.setZoom(plan.zoom, false);
    if (!plan) {
      rt.showTitle();
      return;
    }
    rt.showMain();
    for (const name of plan.open || []) if (rt.page(name)) rt.openPage(name, 'replace');
    if (plan.front && rt.live[plan.front]) rt.bringToFront(plan.front, 'replace');
  };

  window.addEventListener('popstate', (ev) => {
    const front = ev.state && ev.state.front;
    if (rt.screen !== 'main' || !front) return;
    if (rt.live[front]) rt.bringToFront(front, 'history');
    else if (rt.page(front) && rt.menuEnabled[rt.page(front).menuItem]) rt.openPage(front, 'history');
  });

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', () => rt.start());
  else setTimeout(() => rt.start());
})(courseRuntime);
