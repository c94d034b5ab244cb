// The one renderer: a window's data becomes elements, each control at its box in CSS pixels (the
// desktop's pixels at the stored size), its caption in the very lines the desktop laid out.
(function (rt) {
  'use strict';

  // Controls that are windows of their own on the desktop lie above the drawn ones.
  const windowed = new Set(['CommandButton', 'CheckBox', 'OptionButton', 'Frame', 'PictureBox']);
  const faces = {song: 'CourseSong', hei: 'CourseHei'};

  function place(e, box) {
    Object.assign(e.style, {left: rt.px(box.x), top: rt.px(box.y), width: rt.px(box.w), height: rt.px(box.h)});
  }

  function font(e, index) {
    const f = rt.data.fonts[index];
    if (!f) return;
    Object.assign(e.style, {
      fontFamily: faces[f.face] + ', ' + (f.face === 'hei' ? 'sans-serif' : 'serif'),
      fontSize: rt.px(f.px),
      fontWeight: f.bold ? '700' : '400',
      lineHeight: rt.px(f.step),
    });
  }

  function colours(e, c) {
    if (c.back) e.style.backgroundColor = c.back;
    if (c.fore) e.style.color = c.fore;
  }

  // One element per laid-out line. The private-use marks are blank space of one em, as on the
  // desktop, but stay in the text.
  function lines(list) {
    return list.map((text) => {
      const line = rt.element('div', {class: 'line'});
      for (const part of text.split(/([\uE000-\uF8FF])/)) {
        if (!part) continue;
        if (/^[\uE000-\uF8FF]$/.test(part)) line.append(rt.element('span', {class: 'private-use', 'aria-hidden': 'true', text: part}));
        else line.append(document.createTextNode(part));
      }
      return line;
    });
  }

  // The 2x file wherever the picture covers more device pixels than at the stored size.
  rt.pictureFile = function (name, factor) {
    const sharp = (factor || 1) * (window.devicePixelRatio || 1) > 1.001;
    return 'pictures/' + encodeURIComponent(name) + (sharp ? '@2x' : '') + '.png';
  };

  const builders = {
    Label(c) {
      const e = rt.element('div', {class: 'ctl label'}, lines(c.lines || []));
      font(e, c.font);
      return e;
    },
    Image(c, w) {
      const e = rt.element('img', {class: 'ctl image', alt: c.alt || '', draggable: 'false', src: rt.pictureFile(c.picture)});
      e.dataset.picture = c.picture;
      if (c.description) e.setAttribute('aria-description', c.description);
      e.addEventListener('click', (ev) => {
        ev.stopPropagation();
        rt.raise(w, c.name, 'Click');
      });
      return e;
    },
    // Exactly the pixels the desktop's pen covers, in its colour.
    Line(c) {
      return rt.element('div', {class: 'ctl rule', 'aria-hidden': 'true', style: {backgroundColor: c.fore}});
    },
    CommandButton(c, w) {
      const e = rt.element('button', {class: 'ctl button', type: 'button', 'aria-label': c.label || c.name, title: c.label});
      if (c.picture) {
        const p = c.pictureSize;
        const img = rt.element('img', {class: 'face', alt: '', src: rt.pictureFile(c.picture), draggable: 'false'});
        img.dataset.picture = c.picture;
        place(img, {x: Math.floor((c.box.w - p.w) / 2), y: Math.floor((c.box.h - p.h) / 2), w: p.w, h: p.h});
        e.append(img);
      }
      e.addEventListener('click', (ev) => {
        ev.stopPropagation();
        rt.raise(w, c.name, 'Click');
      });
      return e;
    },
    CheckBox(c, w, container) {
      return toggle(c, w, container);
    },
    OptionButton(c, w, container) {
      return toggle(c, w, container);
    },
    Frame(c, w) {
      const id = 'frame-' + (rt.nextId = (rt.nextId || 0) + 1);
      const e = rt.element('div', {class: 'ctl frame', role: 'group', 'aria-labelledby': c.caption ? id : null});
      const edge = rt.element('div', {class: 'frame-edge'});
      Object.assign(edge.style, {top: rt.px(c.edge), borderTopColor: c.dark, borderLeftColor: c.dark,
        borderBottomColor: c.light, borderRightColor: c.light,
        boxShadow: `inset 1px 1px 0 ${c.light}, inset -1px -1px 0 ${c.dark}`});
      e.append(edge);
      if (c.caption) {
        const caption = rt.element('div', {class: 'frame-caption', id, text: c.caption});
        place(caption, {x: 8, y: 0, w: c.captionWidth, h: c.captionHeight});
        caption.style.backgroundColor = c.back;
        caption.style.lineHeight = rt.px(c.captionHeight);
        e.append(caption);
      }
      font(e, c.font);
      e.style.lineHeight = '';
      build(c.children || [], w, e, c);
      return e;
    },
    PictureBox(c, w) {
      // The title screen's picture: Return, Space or Esc on it leave the title screen as a click.
      const e = rt.element('div', {class: 'ctl picturebox', tabindex: '0', role: 'button', 'aria-label': '进入课程 Enter the course'});
      build(c.children || [], w, e, c);
      return e;
    },
  };

  // Check box or option button: the native control, drawn as the desktop's glyph, with the
  // caption's lines beside it; options of one container form one group.
  function toggle(c, w, container) {
    const option = c.kind === 'OptionButton';
    const e = rt.element('label', {class: 'ctl toggle'});
    const input = rt.element('input', {type: option ? 'radio' : 'checkbox', class: 'glyph' + (option ? ' round' : '')});
    if (option) input.name = w.name + '/' + (container ? container.name : '');
    place(input, c.glyph);
    const caption = rt.element('span', {class: 'caption'}, lines(c.lines || []));
    Object.assign(caption.style, {left: rt.px(c.captionBox.x), top: rt.px(c.captionBox.y), width: rt.px(c.captionBox.w)});
    e.append(input, caption);
    font(e, c.font);
    input.addEventListener('change', () => {
      if (option && !input.checked) return;
      rt.raise(w, c.name, 'Click');
    });
    input.addEventListener('click', (ev) => ev.stopPropagation());
    e.addEventListener('click', (ev) => ev.stopPropagation());
    return e;
  }

  // Builds the controls of a container; the first listed lies in front. The elements follow
  // each other in tab order, which is also the order the page is read in.
  function build(list, w, into, container) {
    const n = list.length;
    const made = [];
    list.forEach((c, i) => {
      if (c.kind === 'Timer') {
        w.timers.push(c);
        return;
      }
      const builder = builders[c.kind];
      if (!builder) throw new Error(`the web edition cannot show ${c.kind} ${c.name} of ${w.name}`);
      const e = builder(c, w, container);
      e.dataset.control = c.name;
      if (c.box) place(e, c.box);
      colours(e, c);
      e.style.zIndex = String(n - i + (windowed.has(c.kind) ? n : 0));
      if (c.visible === false) e.hidden = true;
      w.controls[c.name] = e;
      w.kinds[c.name] = c;
      made.push({e, order: c.tabIndex === undefined ? Infinity : c.tabIndex, i});
    });
    made.sort((a, b) => a.order - b.order || a.i - b.i);
    for (const m of made) into.append(m.e);
  }

  // A loaded window: built hidden, as Load does; Show puts it on the screen.
  rt.loadWindow = function (name) {
    const data = rt.data.windows[name];
    if (!data) throw new Error('no window named ' + name);
    const w = {name, data, controls: {}, kinds: {}, timers: [], vars: {}};
    const client = rt.element('div', {class: 'client'});
    Object.assign(client.style, {width: rt.px(data.whole.w), height: rt.px(data.whole.h), backgroundColor: data.back});
    build(data.controls || [], w, client, null);
    const element = rt.element('section', {class: 'window', 'aria-label': data.caption || null}, [client]);
    element.dataset.window = name;
    element.style.backgroundColor = data.back;

    // What the pictures show, in words: read out with them, printed below the page.
    const words = rt.element('div', {class: 'picture-words'});
    for (const c of Object.values(w.kinds))
      if (c.description) words.append(rt.element('p', {}, [rt.element('strong', {text: c.alt}), ' ' + c.description]));
    element.append(words);
    // The window's own surface: the client area where no control covers it, and beyond it.
    const surface = (ev) => ev.target === client || ev.target === element;
    element.addEventListener('click', (ev) => {
      if (surface(ev)) rt.raise(w, 'Form', 'Click');
    });
    element.addEventListener('dblclick', (ev) => {
      if (surface(ev)) rt.raise(w, 'Form', 'DblClick');
    });
    w.element = element;
    w.client = client;
    rt.live[name] = w;
    rt.raise(w, 'Form', 'Load');
    return w;
  };

  rt.unloadWindow = function (w) {
    if (w.unloading) return; // a second request while it goes does nothing
    w.unloading = true;
    rt.raise(w, 'Form', 'Unload');
    for (const t of w.running || []) clearInterval(t);
    w.element.remove();
    delete rt.live[w.name];
  };

  // Events reach the behaviour the exporter bound to "<control>_<event>".
  rt.raise = function (w, control, event) {
    if (!w || rt.live[w.name] !== w) return false;
    const handler = control.replace(/\(\d+\)$/, '') + '_' + event;
    const index = /\((\d+)\)$/.exec(control);
    const behaviour = (w.data.behaviours || {})[handler];
    if (!behaviour) return false;
    const fn = rt.behaviours[behaviour];
    if (!fn) throw new Error(`the web runtime has no behaviour ${behaviour} for ${handler} of ${w.name}`);
    fn(w, index ? Number(index[1]) : -1);
    return true;
  };

  // Control access, as the handlers use it on the desktop.
  rt.control = function (w, name, index) {
    return w.controls[index === undefined || index < 0 ? name : `${name}(${index})`] || null;
  };
  rt.setVisible = function (w, name, index, visible) {
    const e = rt.control(w, name, index);
    if (e) e.hidden = !visible;
  };
  rt.value = function (w, name, index) {
    const e = rt.control(w, name, index);
    const input = e && e.querySelector('input');
    return input && input.checked ? 1 : 0;
  };
  rt.setValue = function (w, name, index, value) {
    const e = rt.control(w, name, index);
    const input = e && e.querySelector('input');
    if (!input || input.checked === !!value) return;
    input.checked = !!value;
    // A changed Value raises Click, as on the desktop: a check box on every change, an option
    // when it becomes selected.
    if (input.type === 'checkbox' || value) rt.raise(w, e.dataset.control, 'Click');
  };
  rt.setPicture = function (w, name, index, picture) {
    const e = rt.control(w, name, index);
    if (!e) return;
    const from = w.kinds[e.dataset.control];
    e.dataset.picture = picture;
    e.src = rt.pictureFile(picture, w.factor);
    const source = Object.values(w.kinds).find((c) => c.picture === picture);
    e.alt = source ? source.alt : from.alt;
    if (source && source.description) e.setAttribute('aria-description', source.description);
  };

  // A window's pictures follow its zoom and the screen's density.
  rt.sharpenPictures = function (w) {
    for (const img of w.element.querySelectorAll('img[data-picture]')) {
      const want = rt.pictureFile(img.dataset.picture, w.factor);
      if (img.getAttribute('src') !== want) img.src = want;
    }
  };
})(courseRuntime);
