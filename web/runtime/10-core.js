// The web edition's runtime: the course's data (course-data.js) shown as the desktop shows it.
// Every part of the runtime shares `courseRuntime`; other scripts use only window.servoCourse.
const courseRuntime = {
  data: window.SERVO_COURSE_DATA,
  listeners: {},
  startPlans: [],
  behaviours: {}, // by name, as the exporter names each handler's behaviour (30-handlers.js)
  live: {}, // the loaded windows by name: {name, data, element, controls: {name: element}}
  screen: 'title',
  pageOrder: [], // open pages, front first
};

(function (rt) {
  'use strict';

  rt.emit = function (event, detail) {
    for (const fn of (rt.listeners[event] || []).slice()) fn(detail);
  };

  rt.element = function (tag, props, children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(props || {})) {
      if (v === undefined || v === null || v === false) continue;
      if (k === 'class') e.className = v;
      else if (k === 'text') e.textContent = v;
      else if (k === 'style') Object.assign(e.style, v);
      else e.setAttribute(k, v === true ? '' : v);
    }
    for (const c of children || []) if (c) e.append(c);
    return e;
  };

  rt.px = (n) => n + 'px';

  rt.page = function (window) {
    return rt.data.pages.find((p) => p.window === window) || null;
  };

  // The menu item by name, searched through every submenu.
  rt.menuItem = function (name, items) {
    for (const item of items || rt.data.menu) {
      if (item.name === name) return item;
      const inner = item.children && rt.menuItem(name, item.children);
      if (inner) return inner;
    }
    return null;
  };

  // The public face of the course, for the page's other scripts and for tests.
  window.servoCourse = {
    pages: () => rt.data.pages.map((p) => ({window: p.window, menuItem: p.menuItem, caption: p.caption})),
    on(event, fn) {
      (rt.listeners[event] = rt.listeners[event] || []).push(fn);
    },
    onStart(fn) {
      rt.startPlans.push(fn);
    },
  };
})(courseRuntime);
