// Search, as the desktop's find window searches: the index and its matching rules come from the
// exporter (the same table the desktop uses), so both editions find the same places. The key "/"
// or the 查找 button opens the search field; a result opens its page as the menu does, shows a
// hidden place by the page's own choices (an option chosen, a box ticked), scrolls it into view
// and marks it for a moment.
(function (rt) {
  'use strict';

  const index = rt.data.search;
  if (!index) return;
  const rules = index.rules;
  const markMs = 1500;

  function foldCode(code) {
    for (const [first, last, shift] of rules.folds) if (code >= first && code <= last) code += shift;
    return code;
  }
  const ignored = (code) => rules.ignored.some(([first, last]) => code >= first && code <= last);

  // The text folded (as long as the text) and without what search ignores, each character
  // knowing where it stood.
  function searchText(text) {
    let folded = '';
    let compact = '';
    const source = [];
    for (let i = 0; i < text.length; i++) {
      const code = foldCode(text.charCodeAt(i));
      const c = String.fromCharCode(code);
      folded += c;
      if (ignored(code)) continue;
      compact += c;
      source.push(i);
    }
    return {folded, compact, source};
  }

  const parameterQuery = new RegExp(rules.parameterQuery);
  const parameterNumber = new RegExp(rules.parameterNumber, 'g');
  const mentions = rules.parameterMentions.map((m) => ({re: new RegExp(m.pattern, 'gd'), range: m.range}));

  function find(query, text) {
    const found = [];
    if (!query.compact) return found;
    if (!query.parameter) {
      for (let at = text.compact.indexOf(query.compact); at >= 0; at = text.compact.indexOf(query.compact, at + query.compact.length)) {
        const start = text.source[at];
        found.push([start, text.source[at + query.compact.length - 1] + 1 - start]);
      }
      return found;
    }
    const wanted = parseInt(query.parameter, 16);
    for (const m of mentions) {
      for (const match of text.folded.matchAll(m.re)) {
        const groupStart = match.indices[1][0];
        if (m.range) {
          if (parseInt(match[1], 16) <= wanted && wanted <= parseInt(match[2], 16)) found.push([groupStart, match.indices[2][1] - groupStart]);
          continue;
        }
        for (const one of match[1].matchAll(parameterNumber)) {
          if (one[0] !== query.parameter) continue;
          const at = groupStart + one.index;
          const from = one.index === 0 ? match.index : at;
          found.push([from, at + one[0].length - from]);
        }
      }
    }
    return found.sort((a, b) => a[0] - b[0]);
  }

  let entries = null; // prepared on the first search
  rt.search = function (queryText) {
    if (!entries) entries = index.entries.map((e) => Object.assign({}, e, {text: searchText(e.lines.join(''))}));
    const compact = searchText(String(queryText)).compact;
    const number = parameterQuery.exec(compact);
    const query = {compact, parameter: number ? number[1] : ''};
    const results = [];
    for (const e of entries) {
      const found = find(query, e.text);
      if (!found.length) continue;
      const starts = [];
      let at = 0;
      for (const line of e.lines) {
        starts.push(at);
        at += line.length;
      }
      const lineOf = (offset) => starts.filter((s) => s <= offset).length - 1;
      for (const [start, length] of found) {
        const first = lineOf(start);
        const last = lineOf(start + length - 1);
        let r = results[results.length - 1];
        if (!r || r.entry !== e || r.line !== first || r.line + r.lineCount - 1 !== last) {
          r = {entry: e, window: e.window, control: e.control, place: e.place, line: first, lineCount: last - first + 1,
            text: e.lines.slice(first, last + 1).join(''), marks: [], hidden: e.hidden};
          results.push(r);
        }
        r.marks.push([start - starts[first], length]);
      }
    }
    return results;
  };

  // --- opening a result ---
  function choicesOf(w) {
    return Object.values(w.kinds)
      .filter((c) => c.kind === 'OptionButton' || c.kind === 'CheckBox')
      .sort((a, b) => (a.tabIndex || 0) - (b.tabIndex || 0))
      .map((c) => ({input: w.controls[c.name].querySelector('input'), option: c.kind === 'OptionButton'}))
      .filter((c) => c.input);
  }

  // The page's own choices, tried as a learner clicks them: each option in turn until the place
  // shows, each box ticked (and unticked again when it does not show it).
  function reveal(w, element) {
    const choices = choicesOf(w);
    const before = choices.find((c) => c.option && c.input.checked);
    for (const {input, option} of choices) {
      if (input.checked) continue;
      input.click();
      if (rt.shown(element)) return;
      if (!option) input.click();
    }
    if (before && !before.input.checked) before.input.click();
  }

  // The elements found: a label's or a toggle's lines, or the control whole.
  function foundElements(w, result) {
    const element = w.controls[result.control];
    if (!element) return [];
    if (result.place !== 'caption') return [element];
    const lines = element.querySelectorAll('.line');
    if (!lines.length || w.kinds[result.control].kind !== 'Label') return [element];
    return Array.from(lines).slice(result.line, result.line + result.lineCount);
  }

  rt.openResult = function (result) {
    const page = rt.page(result.window);
    if (!page || rt.screen !== 'main') return [];
    if (rt.live[result.window]) rt.bringToFront(result.window);
    else rt.choose(page.menuItem);
    const w = rt.live[result.window];
    if (!w || result.place === 'title' || result.place === 'menu') return [];
    const element = w.controls[result.control];
    if (!element) return [];
    if (!rt.shown(element)) reveal(w, element);
    const found = foundElements(w, result);
    if (found.length) {
      found[0].scrollIntoView({block: 'center', inline: 'center'});
      for (const e of found) e.classList.add('found-mark');
      setTimeout(() => {
        for (const e of found) e.classList.remove('found-mark');
      }, markMs);
      rt.emit('found', result);
    }
    return found;
  };

  // --- the search field ---
  const placeText = (r) => ({title: '标题', menu: '菜单', picture: '图片'})[r.place]
    || (r.lineCount > 1 ? `第 ${r.line + 1}–${r.line + r.lineCount} 行` : `第 ${r.line + 1} 行`);

  function markedText(r) {
    const text = r.text.replace(/[\uE000-\uF8FF]/g, ' ');
    const parts = [];
    let at = 0;
    for (const [start, length] of r.marks) {
      if (start > at) parts.push(text.slice(at, start));
      parts.push(rt.element('mark', {text: text.slice(start, start + length)}));
      at = start + length;
    }
    parts.push(text.slice(at));
    return parts;
  }

  let dialog = null;
  let field = null;
  let count = null;
  let list = null;
  let shown = [];

  function open(i) {
    const r = shown[i];
    if (!r) return;
    dialog.close();
    rt.openResult(r);
  }

  function update() {
    shown = field.value.trim() ? rt.search(field.value) : [];
    list.replaceChildren(...shown.map((r, i) => {
      const button = rt.element('button', {type: 'button', class: 'search-result'}, [
        rt.element('span', {class: 'search-page', text: rt.data.windows[r.window].caption}),
        rt.element('span', {class: 'search-place', text: placeText(r)}),
        rt.element('span', {class: 'search-text'}, markedText(r)),
      ]);
      button.addEventListener('click', () => open(i));
      button.addEventListener('keydown', (ev) => {
        const buttons = Array.from(list.querySelectorAll('button'));
        if (ev.key === 'ArrowDown' && buttons[i + 1]) buttons[i + 1].focus();
        else if (ev.key === 'ArrowUp') (buttons[i - 1] || field).focus();
        else return;
        ev.preventDefault();
      });
      return rt.element('li', {}, [button]);
    }));
    count.textContent = !field.value.trim() ? '' : shown.length ? `找到 ${shown.length} 处` : '没有找到';
  }

  function build() {
    field = rt.element('input', {type: 'search', class: 'search-field', 'aria-label': '查找',
      placeholder: '参数号、信号名或文字，如 Pr45、CCWL、电子齿轮', enterkeyhint: 'search'});
    count = rt.element('p', {class: 'search-count', role: 'status'});
    list = rt.element('ol', {class: 'search-results', 'aria-label': '查找结果'});
    dialog = rt.element('dialog', {class: 'search', 'aria-label': '查找 Find'}, [
      rt.element('div', {class: 'search-row'}, [field,
        rt.element('button', {type: 'button', class: 'search-close', 'aria-label': '关闭查找', text: '×'})]),
      count, list]);
    dialog.querySelector('.search-close').addEventListener('click', () => dialog.close());
    field.addEventListener('input', update);
    field.addEventListener('keydown', (ev) => {
      if (ev.key === 'Enter') open(0);
      else if (ev.key === 'ArrowDown' && list.querySelector('button')) list.querySelector('button').focus();
      else return;
      ev.preventDefault();
    });
    // The course's own keys stay out while the learner types here; Escape closes (the course's
    // keys would take it for themselves).
    dialog.addEventListener('keydown', (ev) => {
      if (ev.key === 'Escape') {
        ev.preventDefault();
        dialog.close();
      }
      if (ev.key !== 'F1') ev.stopPropagation();
    });
    document.body.append(dialog);
  }

  rt.showSearch = function () {
    if (rt.screen !== 'main') return;
    if (!dialog) build();
    if (!dialog.open) dialog.showModal();
    field.focus();
    field.select();
  };
  rt.searchOpen = () => !!dialog && dialog.open;

  // The button beside the menu bar: the menu itself, the table of contents, stays as it is.
  window.servoCourse.on('ready', () => {
    const button = rt.element('button', {type: 'button', class: 'search-button', 'aria-label': '查找 (/)', title: '查找 (/)', text: '查找'});
    button.addEventListener('click', () => rt.showSearch());
    rt.main.bar.after(button);
  });

  document.addEventListener('keydown', (ev) => {
    if (ev.defaultPrevented || ev.key !== '/' || ev.ctrlKey || ev.altKey || ev.metaKey) return;
    if (rt.screen !== 'main' || rt.searchOpen() || (rt.helpOpen && rt.helpOpen())) return;
    if (ev.target.closest && ev.target.closest('input[type=search], input[type=text], textarea')) return;
    ev.preventDefault();
    rt.showSearch();
  });

  Object.assign(window.servoCourse, {
    search: (query) => rt.search(query).map(({entry, ...r}) => (void entry, r)),
    openResult: (result) => rt.openResult(result).length > 0,
    showSearch: () => rt.showSearch(),
  });
})(courseRuntime);
