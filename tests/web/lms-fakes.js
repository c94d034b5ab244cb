// Small stand-ins for the LMS progress code's unit tests: the course's runtime API, an LMS API of
// either version that logs every call, and a window to load the progress scripts into.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const runtimeDir = path.join(__dirname, '..', '..', 'web', 'runtime');
const lmsScripts = fs.readdirSync(runtimeDir).filter((f) => /^6\d-lms.*\.js$/.test(f)).sort();

// 27 page windows, named as the course names them (Chinese included).
const pageNames = [
  'FRM伺服驱动器', 'FRM伺服电机', 'Frm电路概图', 'Frm原理框图', 'Frm控制方式', 'frm主回路', 'Frm编码器',
  'FrmIF开关量输入', 'FrmIF模拟量输入', 'FrmIF开关量输出', 'FrmIF数字量输出', 'frmPR02', 'frmPR03', 'frmPR04',
  'frmPR05', 'frmPR06', 'frmPR10', 'frmPR11', 'frmPR12', 'frmPR44', 'frmPR45', 'frmPR50', 'frmPR51', 'frmPR52',
  'frmPR53_56', 'frmPR57', 'frmPR58_59',
];

function fakeCourse(names = pageNames) {
  const handlers = {};
  const starts = [];
  let open = [];
  let zoom = 100;
  const emit = (event, detail) => (handlers[event] || []).forEach((fn) => fn(detail));
  const course = {
    pages: () => names.map((w, i) => ({ window: w, menuItem: `item${i}`, caption: `Caption ${w}` })),
    open(w) {
      const was = open.includes(w);
      open = [w, ...open.filter((x) => x !== w)];
      if (!was) emit('opened', w);
      emit('front', w);
    },
    close(w) {
      open = open.filter((x) => x !== w);
      emit('closed', w);
      if (open[0]) emit('front', open[0]);
    },
    front: () => open[0] || null,
    openPages: () => [...open],
    zoom: () => zoom,
    setZoom(z) {
      zoom = z;
      emit('zoom', z);
    },
    on(event, fn) {
      (handlers[event] = handlers[event] || []).push(fn);
    },
    onStart(fn) {
      starts.push(fn);
    },
    exit() {
      emit('exit');
      for (const w of [...open]) course.close(w);
    },
    // Test side: what the start functions plan, as the runtime asks before the first screen.
    startPlan: () => starts.map((fn) => fn()).find(Boolean) || null,
    ready: () => emit('ready'),
  };
  return course;
}

const versions = {
  '1.2': {
    object: 'API',
    init: 'LMSInitialize', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit', term: 'LMSFinish',
    lastError: 'LMSGetLastError', errorText: 'LMSGetErrorString',
    location: 'cmi.core.lesson_location', status: 'cmi.core.lesson_status', entry: 'cmi.core.entry',
    exit: 'cmi.core.exit', sessionTime: 'cmi.core.session_time', notAttempted: 'not attempted',
  },
  2004: {
    object: 'API_1484_11',
    init: 'Initialize', get: 'GetValue', set: 'SetValue', commit: 'Commit', term: 'Terminate',
    lastError: 'GetLastError', errorText: 'GetErrorString',
    location: 'cmi.location', status: 'cmi.completion_status', entry: 'cmi.entry', progress: 'cmi.progress_measure',
    exit: 'cmi.exit', sessionTime: 'cmi.session_time', notAttempted: 'not attempted',
  },
};

// An LMS API of one version: data (element → value), a log of every call, and faults:
// {init: 'false'|'throw'|'error'} or {throws: callName}.
function fakeApi(version, data = {}, faults = {}) {
  const v = versions[version];
  const store = { [v.status]: v.notAttempted, ...data };
  const log = [];
  let error = '0';
  const api = { log, data: store };
  const fn = (name, body) => {
    api[name] = (...args) => {
      log.push({ name, args });
      if (faults.throws === name || (faults.init === 'throw' && name === v.init)) throw new Error(`${name} broke`);
      return body(...args);
    };
  };
  fn(v.init, () => {
    if (faults.init === 'false') {
      error = '101';
      return 'false';
    }
    error = faults.init === 'error' ? '102' : '0';
    return 'true';
  });
  fn(v.get, (element) => {
    error = element in store ? '0' : '403';
    return element in store ? store[element] : '';
  });
  fn(v.set, (element, value) => {
    error = '0';
    store[element] = value;
    return 'true';
  });
  fn(v.commit, () => 'true');
  fn(v.term, () => 'true');
  fn(v.lastError, () => error);
  fn(v.errorText, (code) => `error text ${code}`);
  return api;
}

function fakeStorage(entries = {}) {
  const map = new Map(Object.entries(entries));
  return {
    map,
    getItem: (k) => (map.has(k) ? map.get(k) : null),
    setItem: (k, v) => map.set(k, String(v)),
  };
}

// Loads the progress scripts into a fresh window. options: {course, props (set on the window),
// storage, before(lms) (runs before the last script: replaces parts)}.
function loadLms(options = {}) {
  const course = options.course || fakeCourse();
  const warnings = [];
  const listeners = {};
  const win = {
    servoCourse: course,
    console: { warn: (text) => warnings.push(String(text)), log() {}, error: (t) => warnings.push(`error: ${t}`) },
    location: { pathname: '/course/index.html' },
    localStorage: options.storage || fakeStorage(),
    addEventListener: (type, fn) => (listeners[type] = listeners[type] || []).push(fn),
    document: { visibilityState: 'visible', addEventListener: (type, fn) => (listeners[type] = listeners[type] || []).push(fn) },
    opener: null,
    setTimeout,
  };
  Object.defineProperties(win, Object.getOwnPropertyDescriptors(options.props || {})); // getters kept
  win.window = win;
  if (!('parent' in (options.props || {}))) win.parent = win;
  if (!('top' in (options.props || {}))) win.top = win;
  const context = vm.createContext(win);
  for (const file of lmsScripts) {
    if (file === lmsScripts[lmsScripts.length - 1] && options.before) options.before(win.servoCourseLms);
    vm.runInContext(fs.readFileSync(path.join(runtimeDir, file), 'utf8'), context, { filename: file });
  }
  const fire = (type, event = {}) => (listeners[type] || []).forEach((fn) => fn(event));
  return { win, course, warnings, fire, lms: win.servoCourseLms };
}

// Lets the saves queued behind an event run.
const settle = () => new Promise((resolve) => setTimeout(resolve, 5));

module.exports = { pageNames, fakeCourse, fakeApi, fakeStorage, loadLms, settle, versions, lmsScripts };
