// The LMS progress code on its own, in Node with small fakes: the progress codec, the search for
// the LMS's API, and the session against a logging LMS of each version. The whole course in
// Chromium under the LMS stand-in: lms-course.test.js.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { pageNames, fakeCourse, fakeApi, fakeStorage, loadLms, settle, versions } = require('./lms-fakes.js');

const { codec, findApi } = loadLms().lms;
// Values made in the scripts' own window, as plain values of this one (to compare them deeply).
const plain = (value) => JSON.parse(JSON.stringify(value));

test('progress codec: round trips, worst case under 100 characters', () => {
  const cases = [
    { seen: [], open: [], zoom: null },
    { seen: ['frmPR02'], open: [], zoom: 'fit' },
    { seen: ['FRM伺服驱动器'], open: ['frmPR45', 'FrmIF开关量输入'], zoom: 'width' },
    { seen: [...pageNames], open: [...pageNames].reverse(), zoom: 400 }, // the worst case
    { seen: [...pageNames], open: [...pageNames], zoom: 67 },
  ];
  for (const progress of cases) {
    const text = codec.encode(progress, pageNames);
    assert.ok(text.length < 100, `${text} is ${text.length} characters`);
    assert.match(text, /^[0-9a-z.]+$/);
    const back = plain(codec.decode(text, pageNames).progress);
    assert.deepEqual(back.open, progress.open);
    assert.deepEqual(new Set(back.seen), new Set([...progress.seen, ...progress.open]));
    assert.equal(back.zoom, progress.zoom);
  }
  // Open pages count as seen; windows that are not pages are left out.
  const text = codec.encode({ seen: ['MDIForm1'], open: ['frmPR02', 'show1'], zoom: 30 }, pageNames);
  assert.deepEqual(plain(codec.decode(text, pageNames).progress), { seen: ['frmPR02'], open: ['frmPR02'], zoom: null });
});

test('progress codec: what it refuses', () => {
  const good = codec.encode({ seen: ['frmPR02'], open: ['frmPR03', 'frmPR02'], zoom: 150 }, pageNames);
  const [format, course, seen, open, zoom] = good.split('.');
  const join = (...parts) => parts.join('.');
  const otherCourse = codec.encode({ seen: [], open: [], zoom: null }, [...pageNames.slice(1), 'frmPR99']);
  const cases = [
    ['', /missing/],
    [undefined, /missing/],
    ['lesson 3 of 5', /garbled/],
    ['x'.repeat(4096), /too long/],
    [join('2', course, seen, open, zoom), /another format/],
    [otherCourse, /another edition/],
    [join(format, course, seen, open), /garbled/],
    [join(format, course, (2 ** 27).toString(36), open, zoom), /pages seen/],
    [join(format, course, '', open, zoom), /pages seen/],
    [join(format, course, seen, `${open}r`, zoom), /open pages/], // index 27: no such page
    [join(format, course, seen, `${open}${open[0]}`, zoom), /open pages/], // a page open twice
    [join(format, course, seen, open, '401'), /zoom/],
    [join(format, course, seen, open, '49'), /zoom/],
    [join(format, course, seen, open, 'x'), /zoom/],
  ];
  for (const [text, problem] of cases) {
    const read = codec.decode(text, pageNames);
    assert.equal(read.progress, undefined, String(text).slice(0, 40));
    assert.match(read.problem, problem, String(text).slice(0, 40));
  }
});

test('API search: up the frame chain, then the opener; nearest first, 2004 before 1.2', () => {
  const api12 = fakeApi('1.2');
  const api2004 = fakeApi('2004');
  const frame = (props, parent) => {
    const w = { ...props };
    w.parent = parent || w;
    w.top = parent ? parent.top : w;
    return w;
  };
  const lmsWindow = frame({ API_1484_11: api2004 });
  const refusing = new Proxy({}, { get: () => { throw new Error('SecurityError: another origin'); } });
  const belowRefusing = { parent: refusing, top: refusing };
  const cases = [
    ['on the course\'s own window', frame({ API: api12 }), api12],
    ['in the grandparent', frame({}, frame({}, frame({ API: api12 }))), api12],
    ['the nearest of two', frame({}, frame({ API: api12 }, lmsWindow)), api12],
    ['2004 before 1.2 in one window', frame({ API: api12, API_1484_11: api2004 }), api2004],
    ['not an API object', frame({ API: { name: 'a map library' } }, lmsWindow), api2004],
    ['in the opener', frame({ opener: lmsWindow }), api2004],
    ['in the top window\'s opener', frame({}, frame({ opener: frame({ API: api12 }) })), api12],
    ['behind a window of another origin', belowRefusing, null],
    ['nowhere', frame({}, frame({})), null],
  ];
  for (const [what, win, expected] of cases) {
    const found = findApi(win);
    assert.equal(found ? found.api : null, expected, what);
  }
  // A search never calls the API.
  assert.deepEqual([...api12.log, ...api2004.log], []);
});

// What holds in every session: Initialize first and once; one Terminate (unless Initialize
// failed), nothing after it; after a failed Initialize no call but to learn the error.
function assertOrder(api, version, { terminates = true } = {}) {
  const v = versions[version];
  const names = api.log.map((c) => c.name);
  assert.equal(names[0], v.init, 'Initialize comes first');
  assert.equal(names.filter((n) => n === v.init).length, 1, 'one Initialize');
  const terms = names.filter((n) => n === v.term).length;
  assert.equal(terms, terminates ? 1 : 0, 'Terminate count');
  if (terms) assert.equal(names.indexOf(v.term), names.length - 1, 'nothing after Terminate');
  else assert.deepEqual(names.filter((n) => ![v.init, v.lastError, v.errorText].includes(n)), [], 'no call but to learn the error');
}

const commits = (api, version) => api.log.filter((c) => c.name === versions[version].commit).length;

for (const version of ['1.2', '2004']) {
  const v = versions[version];

  test(`SCORM ${version}: first visit, progress, completion, 退出`, async () => {
    const api = fakeApi(version);
    const { course, warnings } = loadLms({ props: { [v.object]: api } });
    assert.equal(course.startPlan(), null, 'a first visit starts with the title screen');
    assert.equal(api.data[v.status], 'incomplete');

    course.open('frmPR02');
    await settle();
    assert.equal(api.data[v.location], 'frmPR02');
    assert.equal(commits(api, version), 1, 'opening a page (which also brings it to the front) is one commit');
    course.open('FrmIF开关量输入');
    await settle();
    course.close('FrmIF开关量输入');
    await settle();
    assert.equal(api.data[v.location], 'frmPR02');
    assert.equal(commits(api, version), 3, 'a commit per page opened or closed');
    course.setZoom(150);
    await settle();
    assert.equal(commits(api, version), 3, 'the zoom waits for the next commit');

    for (const name of pageNames.slice(0, -1)) course.open(name);
    await settle();
    assert.equal(api.data[v.status], 'incomplete', '26 of 27 seen');
    if (v.progress) assert.equal(api.data[v.progress], String(Math.round((26 / 27) * 10000) / 10000));
    course.open(pageNames[26]);
    await settle();
    assert.equal(api.data[v.status], 'completed');
    if (v.progress) assert.equal(api.data[v.progress], '1');
    assert.ok(api.data['cmi.suspend_data'].length < 100);

    course.exit();
    await settle();
    assert.equal(api.data[v.exit], 'suspend');
    assert.match(api.data[v.sessionTime], version === '1.2' ? /^\d\d:\d\d:\d\d$/ : /^PT\d+H\d+M\d+S$/);
    assertOrder(api, version);
    assert.deepEqual(warnings, []);
  });

  test(`SCORM ${version}: resume reopens the pages, the front one in front, at the zoom`, async () => {
    const first = fakeApi(version);
    const visit1 = loadLms({ props: { [v.object]: first } });
    for (const name of ['frmPR45', 'Frm控制方式', 'frmPR02']) visit1.course.open(name);
    visit1.course.setZoom('fit');
    visit1.course.open('Frm控制方式'); // back to the front
    await settle();
    visit1.fire('pagehide', { persisted: false }); // the tab closed, without 退出
    visit1.fire('pagehide', { persisted: false });
    assertOrder(first, version);
    assert.equal(first.data[v.location], 'Frm控制方式');

    const second = fakeApi(version, { ...first.data, [v.entry]: 'resume' });
    const visit2 = loadLms({ props: { [v.object]: second } });
    assert.deepEqual(plain(visit2.course.startPlan()), { open: ['frmPR45', 'frmPR02', 'Frm控制方式'], front: 'Frm控制方式', zoom: 'fit' });
    assert.equal(second.data[v.status], 'incomplete');
    visit2.course.exit();
    assertOrder(second, version);
    assert.deepEqual([...visit1.warnings, ...visit2.warnings], []);
  });

  test(`SCORM ${version}: a learner who finished stays finished`, async () => {
    const api = fakeApi(version, { [v.status]: 'completed', 'cmi.suspend_data': 'garbled', [v.entry]: 'resume' });
    const { course, warnings } = loadLms({ props: { [v.object]: api } });
    course.open('frmPR02');
    await settle();
    assert.equal(api.data[v.status], 'completed');
    if (v.progress) assert.equal(api.data[v.progress], '1');
    assert.equal(warnings.length, 1);
  });

  test(`SCORM ${version}: bad input runs the course from the start with one warning`, async () => {
    const good = codec.encode({ seen: ['frmPR02'], open: ['frmPR02'], zoom: 200 }, pageNames);
    const cases = [
      { what: 'Initialize fails', faults: { init: 'false' }, warning: /Initialize failed \(error 101/, terminates: false },
      { what: 'Initialize throws', faults: { init: 'throw' }, warning: /Initialize threw/, terminates: false },
      // It did initialize: it is terminated at once, and nothing else is asked of it.
      { what: 'Initialize reports an error', faults: { init: 'error' }, warning: /reported error 102/ },
      { what: 'SetValue throws', faults: { throws: v.set }, warning: /SetValue threw/, plan: true },
      { what: 'Commit throws', faults: { throws: v.commit }, warning: /Commit threw/, plan: true },
      { what: 'suspend data missing on resume', data: { [v.entry]: 'resume' }, warning: /missing/ },
      { what: 'suspend data garbled', data: { 'cmi.suspend_data': '{"page":3}' }, warning: /garbled/ },
      { what: 'suspend data of another format', data: { 'cmi.suspend_data': `9${good.slice(1)}` }, warning: /another format/ },
      { what: 'suspend data too long', data: { 'cmi.suspend_data': 'a'.repeat(4096) }, warning: /too long/ },
    ];
    for (const c of cases) {
      const data = c.plan ? { 'cmi.suspend_data': good, ...c.data } : c.data;
      const api = fakeApi(version, data, c.faults);
      const { course, warnings } = loadLms({ props: { [v.object]: api } });
      const plan = course.startPlan();
      assert.equal(plan !== null, Boolean(c.plan), `${c.what}: start plan`);
      course.open('frmPR03');
      await settle();
      course.close('frmPR03');
      await settle();
      assert.deepEqual(course.openPages(), [], `${c.what}: the course runs`);
      course.exit();
      assert.equal(warnings.length, 1, `${c.what}: ${warnings.join(' | ')}`);
      assert.match(warnings[0], c.warning, c.what);
      assertOrder(api, version, { terminates: c.terminates !== false });
    }
  });

  test(`SCORM ${version}: a page kept for going back keeps its session`, async () => {
    const api = fakeApi(version);
    const { course, fire } = loadLms({ props: { [v.object]: api } });
    course.open('frmPR02');
    course.setZoom(75);
    fire('pagehide', { persisted: true });
    assert.equal(commits(api, version), 1, 'committed before the page goes into the cache');
    assert.ok(api.data['cmi.suspend_data'].endsWith('.75'));
    fire('pageshow', { persisted: true });
    course.close('frmPR02');
    await settle();
    assert.equal(commits(api, version), 2);
    course.exit();
    assertOrder(api, version);
  });
}

test('without an LMS: progress in local storage, offered back on the next visit', async () => {
  const storage = fakeStorage();
  const offers = [];
  const fakeOffer = (lms) => {
    lms.showOffer = (doc, captions, answer) => {
      const offer = { captions, answer, closed: false, close: () => (offer.closed = true) };
      offers.push(offer);
      return offer;
    };
  };
  const visit1 = loadLms({ storage, before: fakeOffer });
  visit1.course.ready();
  assert.equal(offers.length, 0, 'nothing to offer on a first visit');
  for (const name of ['frmPR02', 'frmPR03', 'frmPR04']) visit1.course.open(name);
  visit1.course.setZoom(125);
  await settle();
  assert.deepEqual([...storage.map.keys()], ['servo-course.progress:/course/']);

  // Reload: offered, nothing written before the answer (the zoom the runtime restores included).
  const kept = storage.map.get('servo-course.progress:/course/');
  const visit2 = loadLms({ storage, before: fakeOffer });
  assert.equal(visit2.course.startPlan(), null, 'without an LMS the title screen comes first');
  visit2.course.setZoom(100);
  visit2.course.ready();
  await settle();
  assert.equal(storage.map.get('servo-course.progress:/course/'), kept);
  assert.deepEqual(plain(offers[0].captions), ['Caption frmPR04', 'Caption frmPR03', 'Caption frmPR02']);
  offers[0].answer(true);
  await settle();
  assert.deepEqual(visit2.course.openPages(), ['frmPR04', 'frmPR03', 'frmPR02']);
  assert.equal(visit2.course.zoom(), 125);

  // Back by a link to one of the pages (or a reload, which keeps the front page's address): the
  // others are offered too.
  const linked = loadLms({ storage, before: fakeOffer });
  linked.course.ready();
  linked.course.open('frmPR04');
  await settle();
  assert.deepEqual(plain(offers[1].captions), ['Caption frmPR04', 'Caption frmPR03', 'Caption frmPR02']);
  offers[1].answer(true);
  await settle();
  assert.deepEqual(linked.course.openPages(), ['frmPR04', 'frmPR03', 'frmPR02']);

  // One who goes on without answering is not asked again, and what they open is kept.
  const visit3 = loadLms({ storage, before: fakeOffer });
  visit3.course.ready();
  await settle();
  visit3.course.open('frmPR10');
  await settle();
  assert.equal(offers[2].closed, true);

  // Every page kept is open already (by a link): nothing to ask.
  const visit4 = loadLms({ storage, before: fakeOffer });
  visit4.course.ready();
  visit4.course.open('frmPR10');
  await settle();
  assert.equal(offers.length, 3);

  // 不用了: nothing opens.
  const visit5 = loadLms({ storage, before: fakeOffer });
  visit5.course.ready();
  await settle();
  assert.deepEqual(plain(offers[3].captions), ['Caption frmPR10']);
  offers[3].answer(false);
  await settle();
  assert.deepEqual(visit5.course.openPages(), []);
  for (const visit of [visit1, visit2, linked, visit3, visit4, visit5]) assert.deepEqual(visit.warnings, []);

  // Garbled storage: one warning, a fresh start; storage refused: the course runs, silently.
  const garbled = loadLms({ storage: fakeStorage({ 'servo-course.progress:/course/': 'nonsense' }), before: fakeOffer });
  garbled.course.ready();
  await settle();
  assert.equal(offers.length, 4);
  assert.equal(garbled.warnings.length, 1);
  const refused = loadLms({ props: { get localStorage() { throw new Error('SecurityError'); } } });
  refused.course.open('frmPR02');
  await settle();
  assert.deepEqual(refused.warnings, []);
});
