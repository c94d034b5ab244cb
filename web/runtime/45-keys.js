// Keys and the menu: the desktop's key table where the browser lets a key through, the web's own
// keys where the browser keeps it (closing a tab, switching tabs, the browser's zoom), and the
// menu bar worked by mouse, touch and keyboard as a menu bar of the desktop.
(function (rt) {
  'use strict';

  // --- the menu bar ---
  function items(list) {
    return Array.from(list.children).map((li) => li.firstElementChild);
  }
  function submenuOf(button) {
    const next = button.nextElementSibling;
    return next && next.getAttribute('role') === 'menu' ? next : null;
  }
  function parentMenu(button) {
    return button.closest('[role="menu"], [role="menubar"]');
  }

  rt.closeMenus = function (from) {
    const bar = rt.main && rt.main.bar;
    if (!bar) return;
    for (const menu of bar.querySelectorAll('[role="menu"]')) {
      if (from && menu.contains(from)) continue;
      menu.hidden = true;
      menu.previousElementSibling.setAttribute('aria-expanded', 'false');
    }
  };

  function openSubmenu(button, focusFirst) {
    const menu = submenuOf(button);
    if (!menu) return;
    rt.closeMenus(button);
    menu.hidden = false;
    button.setAttribute('aria-expanded', 'true');
    if (focusFirst) items(menu)[0].focus();
  }

  function focusBarItem(bar, button) {
    for (const b of items(bar)) b.tabIndex = b === button ? 0 : -1;
    button.focus();
  }

  function activate(button) {
    if (submenuOf(button)) {
      openSubmenu(button, true);
      return;
    }
    if (button.getAttribute('aria-disabled') === 'true') return; // greyed: nothing happens
    rt.closeMenus();
    rt.leaveMenu();
    rt.choose(button.dataset.menu);
  }

  // Back to where the learner was before the menu.
  rt.leaveMenu = function () {
    rt.closeMenus();
    const front = rt.pageOrder[0];
    if (front && rt.live[front]) rt.focusFirst(rt.live[front]);
    else if (rt.main) rt.main.area.focus({preventScroll: true});
  };

  rt.enterMenu = function () {
    if (!rt.main) return;
    focusBarItem(rt.main.bar, items(rt.main.bar)[0]);
  };

  rt.wireMenu = function (bar) {
    rt.main.area.tabIndex = -1;
    bar.addEventListener('click', (ev) => {
      const button = ev.target.closest('[role="menuitem"]');
      if (!button) return;
      const top = parentMenu(button) === bar;
      if (top && submenuOf(button) && !submenuOf(button).hidden) {
        rt.closeMenus();
        return;
      }
      if (top) focusBarItem(bar, button);
      activate(button);
    });
    // With a menu open, pointing at another entry of the bar opens that one, as on the desktop.
    bar.addEventListener('pointerover', (ev) => {
      const button = ev.target.closest('[role="menuitem"]');
      if (!button || ev.pointerType !== 'mouse') return;
      const menu = parentMenu(button);
      const anyOpen = bar.querySelector('[role="menu"]:not([hidden])');
      if (menu === bar && anyOpen && submenuOf(button)) openSubmenu(button, false);
      else if (menu !== bar && submenuOf(button)) openSubmenu(button, false);
      else if (menu !== bar) rt.closeMenus(button);
    });
    document.addEventListener('pointerdown', (ev) => {
      if (rt.main && !rt.main.bar.contains(ev.target)) rt.closeMenus();
    });
    bar.addEventListener('keydown', (ev) => {
      const button = ev.target.closest('[role="menuitem"]');
      if (!button) return;
      const menu = parentMenu(button);
      const list = items(menu);
      const at = list.indexOf(button);
      const top = menu === bar;
      const barItem = top ? button : menu.closest('li').closest('[role="menubar"]') === bar && barEntryOf(button);
      let handled = true;
      switch (ev.key) {
        case 'ArrowRight':
          if (top) focusBarItem(bar, list[(at + 1) % list.length]);
          else if (submenuOf(button)) openSubmenu(button, true);
          else {
            const next = items(bar)[(items(bar).indexOf(barItem) + 1) % items(bar).length];
            rt.closeMenus();
            focusBarItem(bar, next);
            if (submenuOf(next)) openSubmenu(next, true);
          }
          break;
        case 'ArrowLeft':
          if (top) focusBarItem(bar, list[(at - 1 + list.length) % list.length]);
          else if (menu.previousElementSibling && parentMenu(menu.previousElementSibling) !== bar) {
            const owner = menu.previousElementSibling;
            menu.hidden = true;
            owner.setAttribute('aria-expanded', 'false');
            owner.focus();
          } else {
            const all = items(bar);
            const previous = all[(all.indexOf(barItem) - 1 + all.length) % all.length];
            rt.closeMenus();
            focusBarItem(bar, previous);
            if (submenuOf(previous)) openSubmenu(previous, true);
          }
          break;
        case 'ArrowDown':
          if (top) openSubmenu(button, true);
          else list[(at + 1) % list.length].focus();
          break;
        case 'ArrowUp':
          if (!top) list[(at - 1 + list.length) % list.length].focus();
          break;
        case 'Home':
          list[0].focus();
          break;
        case 'End':
          list[list.length - 1].focus();
          break;
        case 'Enter':
        case ' ':
          activate(button);
          break;
        case 'Escape':
          if (top) rt.leaveMenu();
          else {
            const owner = menu.previousElementSibling;
            menu.hidden = true;
            owner.setAttribute('aria-expanded', 'false');
            owner.focus();
          }
          break;
        case 'Tab':
          rt.leaveMenu();
          break;
        default:
          handled = false;
      }
      if (handled) {
        ev.preventDefault();
        ev.stopPropagation();
      }
    });
  };

  function barEntryOf(button) {
    let at = button;
    while (parentMenu(at) !== rt.main.bar) at = parentMenu(at).previousElementSibling;
    return at;
  }

  // --- focus on a page, as the desktop moves it ---
  // In an option group only one option is a Tab stop once the learner has been on one of them.
  function groupOf(input) {
    return input.type === 'radio' ? input.name : null;
  }

  function tabStops(w) {
    const owners = w.groupFocus || {};
    return rt.focusables(w).filter((e) => {
      const group = groupOf(e);
      return !group || !owners[group] || owners[group] === e;
    });
  }

  function moveTab(w, backwards) {
    const stops = tabStops(w);
    if (!stops.length) return;
    const at = stops.indexOf(document.activeElement);
    const next = at < 0 ? (backwards ? stops.length - 1 : 0) : (at + (backwards ? -1 : 1) + stops.length) % stops.length;
    stops[next].focus();
  }

  // The arrows within an option group go to the nearest option that way; when the one left was
  // chosen, the one reached is chosen too. Elsewhere they move as Tab does.
  function moveArrow(w, key) {
    const from = document.activeElement;
    if (!from || from.type !== 'radio') {
      moveTab(w, key === 'ArrowUp' || key === 'ArrowLeft');
      return;
    }
    const target = from.closest('[data-control]').getBoundingClientRect();
    const gx = target.left + target.width / 2;
    const gy = target.top + target.height / 2;
    let best = null;
    let bestScore = -1;
    for (const input of w.element.querySelectorAll(`input[type="radio"]`)) {
      if (input === from || input.name !== from.name || input.closest('[data-control]').hidden) continue;
      const r = input.closest('[data-control]').getBoundingClientRect();
      const px = r.left + r.width / 2;
      const py = r.top + r.height / 2;
      const vertical = key === 'ArrowUp' || key === 'ArrowDown';
      let score;
      if (vertical && r.left < target.right && target.left < r.right) score = Math.abs(py - gy) * 65536 + Math.abs(px - gx);
      else if (!vertical && r.top < target.bottom && target.top < r.bottom) score = Math.abs(px - gx) * 65536 + Math.abs(py - gy);
      else score = 2 ** 30 + (py - gy) ** 2 + (px - gx) ** 2;
      if (best && score > bestScore) continue;
      const ahead = {ArrowUp: py < gy, ArrowDown: py > gy, ArrowLeft: px < gx, ArrowRight: px > gx}[key];
      if (ahead) {
        best = input;
        bestScore = score;
      }
    }
    if (!best) return;
    if (from.checked) best.click();
    best.focus();
  }

  document.addEventListener('focusin', (ev) => {
    const input = ev.target;
    if (!input || input.type !== 'radio') return;
    const section = input.closest('[data-window]');
    const w = section && rt.live[section.dataset.window];
    if (w) (w.groupFocus = w.groupFocus || {})[input.name] = input;
  });

  // --- the keys ---
  function combo(ev) {
    return (ev.ctrlKey ? 'Ctrl+' : '') + (ev.altKey ? 'Alt+' : '') + (ev.shiftKey ? 'Shift+' : '') + ev.key;
  }

  // The desktop's key table (rt.data.keys) as the browser names its keys: where a key acts and
  // its key → the action. The browser's own find and zoom keep their keys (the web's own stand in:
  // the zoom keys below, / for find); Alt alone is seen on its release. A key the browser keeps
  // for itself anyway (closing or switching tabs) never arrives: the web's own keys stand in.
  const browserKeeps = new Set(['find', 'zoom-in', 'zoom-out', 'zoom-reset', 'zoom-fit']);
  const browserNames = {Return: 'Enter', Esc: 'Escape', Space: ' ', PgUp: 'PageUp', PgDown: 'PageDown',
    Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight'};
  function browserCombo(key) {
    const parts = key.endsWith('++') ? [...key.slice(0, -2).split('+'), '+'] : key.split('+');
    const last = parts.pop();
    const name = browserNames[last] || (/^[A-Z]$/.test(last) ? last.toLowerCase() : last);
    return ['Ctrl', 'Alt', 'Shift'].filter((m) => parts.includes(m)).map((m) => m + '+').join('') + name;
  }
  const tableKeys = new Map();
  for (const entry of rt.data.keys) {
    if (browserKeeps.has(entry.action)) continue;
    for (const key of entry.keys) if (key !== 'Alt') tableKeys.set(entry.where + ' ' + browserCombo(key), entry.action);
  }
  const tableAction = (where, key) => tableKeys.get(where + ' ' + key);
  // The web's own: closing and switching pages where the browser keeps Ctrl+W and Ctrl+Tab, and
  // the way back through the pages (the desktop's Shift with the next-page keys).
  const webKeys = {'Alt+w': 'close-page', 'Alt+W': 'close-page', 'Alt+n': 'next-page', 'Alt+N': 'next-page',
    'Ctrl+Shift+F6': 'previous-page', 'Ctrl+Shift+Tab': 'previous-page', 'Alt+Shift+N': 'previous-page'};

  let altAlone = false;

  document.addEventListener('keydown', (ev) => {
    altAlone = ev.key === 'Alt' && !ev.ctrlKey && !ev.shiftKey && !ev.metaKey;
    if (ev.defaultPrevented) return;
    const key = combo(ev);
    if (tableAction('any', key) === 'help') {
      ev.preventDefault();
      rt.showHelp();
      return;
    }
    if (rt.helpOpen && rt.helpOpen()) return; // the help dialog keeps its own keys
    if (rt.screen === 'title') {
      // The catalogue card asks the learner to press Return: the usual keys leave like a click.
      if (tableAction('title', key) === 'enter') {
        ev.preventDefault();
        window.servoCourse.enter();
      } else if (ev.key === 'Tab') {
        ev.preventDefault(); // the title picture is the window's one control
      }
      return;
    }
    if (rt.screen !== 'main') return;
    const inMenu = rt.main.bar.contains(document.activeElement);
    const front = rt.pageOrder[0] && rt.live[rt.pageOrder[0]];
    let handled = true;
    switch (tableAction('main', key) || tableAction('page', key) || webKeys[key]) {
      case 'menu':
        if (inMenu) rt.leaveMenu();
        else rt.enterMenu();
        break;
      case 'close-page':
        rt.closeFront();
        break;
      case 'next-page':
        rt.nextPage(false);
        break;
      case 'previous-page':
        rt.nextPage(true);
        break;
      default:
        handled = false; // the page's own keys: below
    }
    if (!handled && !inMenu && !ev.ctrlKey && !ev.altKey && !ev.metaKey) {
      handled = true;
      switch (ev.key) {
        case '+':
        case '=':
          rt.zoomStep(true);
          break;
        case '-':
          rt.zoomStep(false);
          break;
        case '0':
          rt.setZoom(100);
          break;
        case '9':
          rt.setZoom('fit');
          break;
        case '8':
          rt.setZoom('width');
          break;
        default:
          handled = false;
      }
    }
    if (!handled && front && !inMenu && front.element.contains(document.activeElement)) handled = pageKey(ev, front);
    if (!handled && front && !inMenu && pageScroll(ev)) handled = true;
    if (handled) ev.preventDefault();
  });

  // Keys on a page's controls, as the desktop's widgets take them.
  function pageKey(ev, w) {
    switch (ev.key) {
      case 'Tab':
        if (ev.ctrlKey || ev.altKey) return false;
        moveTab(w, ev.shiftKey);
        return true;
      case 'ArrowUp':
      case 'ArrowDown':
      case 'ArrowLeft':
      case 'ArrowRight':
        if (ev.ctrlKey || ev.altKey || ev.shiftKey) return false;
        moveArrow(w, ev.key);
        return true;
      case 'Enter':
        return true; // the desktop's buttons take Space, not Return
      default:
        return false;
    }
  }

  // A page larger than the page area: a page up or down, sideways with Shift, to the corners.
  function pageScroll(ev) {
    const area = rt.main.area;
    const keys = {
      PageUp: () => area.scrollBy(ev.shiftKey ? -area.clientWidth : 0, ev.shiftKey ? 0 : -area.clientHeight),
      PageDown: () => area.scrollBy(ev.shiftKey ? area.clientWidth : 0, ev.shiftKey ? 0 : area.clientHeight),
      Home: () => ev.ctrlKey && area.scrollTo(0, 0),
      End: () => ev.ctrlKey && area.scrollTo(area.scrollWidth, area.scrollHeight),
    };
    if (!keys[ev.key] || ev.altKey) return false;
    if ((ev.key === 'Home' || ev.key === 'End') && !ev.ctrlKey) return false;
    keys[ev.key]();
    return true;
  }

  // Alt pressed and released alone opens the menu, as F10 does.
  document.addEventListener('keyup', (ev) => {
    if (ev.key === 'Alt' && altAlone && rt.screen === 'main' && !(rt.helpOpen && rt.helpOpen())) {
      ev.preventDefault();
      if (rt.main.bar.contains(document.activeElement)) rt.leaveMenu();
      else rt.enterMenu();
    }
    altAlone = false;
  });
})(courseRuntime);
