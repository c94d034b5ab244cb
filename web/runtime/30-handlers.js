// What the course's handlers do, once each, by the names the exporter gives them. A handler of an
// interactive page ignores which member was clicked and recomputes the page from all its controls.
(function (rt) {
  'use strict';

  const b = rt.behaviours;

  // The title screen: its one variable is the frame the next tick shows.
  b.titleLoad = function (w) {
    w.vars.next = 0;
  };

  b.titleTick = function (w) {
    const frame = rt.control(w, 'Image2', w.vars.next);
    rt.setPicture(w, 'Imgmain', -1, frame.dataset.picture);
    w.vars.next += 1;
    if (w.vars.next === 8) w.vars.next = 0;
  };

  // Leaving the title screen: it goes first (its timer with it), then the main window opens.
  b.titleEnter = function (w) {
    rt.unloadWindow(w);
    rt.showMain();
  };

  // Outside the title picture: the course ends at once, no window's Unload runs.
  b.endCourse = function () {
    rt.endCourse();
  };

  b.exitCourse = function () {
    rt.exitCourse();
  };

  // Every page: its close button unloads it (its Unload runs the closing once more, which then
  // only enables the item), then its menu item is enabled again.
  b.closePage = function (w) {
    rt.closePage(w.name);
  };
  b.unloadPage = function (w) {
    rt.raise(w, 'Command1', 'Click');
  };

  // The signal pages: each signal's explanation frame shows while its option is chosen, the
  // wiring diagram while the diagram option (index 10) is.
  const diagramOption = 10;
  b.signalSelection = function (w) {
    for (const name of Object.keys(w.controls)) {
      const m = /^Frame1\((\d+)\)$/.exec(name);
      if (m) rt.setVisible(w, 'Frame1', Number(m[1]), rt.value(w, 'Option1', Number(m[1])) !== 0);
    }
    rt.setVisible(w, 'Image1', -1, rt.value(w, 'Option1', diagramOption) !== 0);
  };

  // The control-mode page: each box shows the lines that explain how its mode is commanded.
  const explanationLines = [
    {label: 2, box: 0}, {label: 3, box: 0}, // position
    {label: 0, box: 1}, {label: 1, box: 1}, // speed
    {label: 4, box: 2}, {label: 5, box: 2}, {label: 6, box: 2}, // torque
  ];
  b.controlModeExplanations = function (w) {
    for (const line of explanationLines) rt.setVisible(w, 'Label2', line.label, rt.value(w, 'Check1', line.box) !== 0);
  };
  b.closeControlModePage = function (w) {
    rt.closePage(w.name);
    // Run from the page's own Unload the page still exists and its boxes are cleared; after the
    // outer Unload it is gone.
    const page = rt.live[w.name];
    if (page) for (const box of [0, 1, 2]) rt.setValue(page, 'Check1', box, 0);
  };
})(courseRuntime);
