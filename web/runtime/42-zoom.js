// The page zoom: the desktop's steps from 50 to 400 %, fit (each page whole in the page area) and
// fit to width, remembered in the browser. The browser's own zoom and pinch zoom stay as they are.
(function (rt) {
  'use strict';

  const levels = [50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400];
  const remembered = 'servoCourse.zoom';
  rt.zoomSetting = 100;

  function valid(setting) {
    return setting === 'fit' || setting === 'width' || (typeof setting === 'number' && setting >= levels[0] && setting <= levels[levels.length - 1]);
  }

  rt.loadZoom = function () {
    let setting = null;
    try {
      const stored = localStorage.getItem(remembered);
      setting = stored === 'fit' || stored === 'width' ? stored : stored ? Number(stored) : null;
    } catch (e) {
      setting = null; // storage switched off: the stored size
    }
    // Without a choice of his own a learner on a small screen sees each page whole.
    if (!valid(setting)) setting = Math.min(window.innerWidth, screen.width || Infinity) < 800 ? 'fit' : 100;
    rt.zoomSetting = setting;
  };

  // The factor a page is shown at under the current setting.
  rt.factorFor = function (w) {
    const s = rt.zoomSetting;
    if (typeof s === 'number') return s / 100;
    const area = rt.main && rt.main.area;
    if (!area || !area.clientWidth) return 1;
    const whole = w.data.whole;
    const across = area.clientWidth / whole.w;
    return s === 'width' ? across : Math.min(across, area.clientHeight / whole.h);
  };

  rt.applyZoom = function () {
    if (rt.screen === 'title' && rt.live.show1) {
      // The title screen is never enlarged; on a screen smaller than it, it is shown whole.
      const w = rt.live.show1;
      const room = rt.stage;
      const f = Math.min(1, room.clientWidth / w.data.whole.w, room.clientHeight / w.data.whole.h);
      w.client.style.zoom = String(f);
      w.factor = f;
      rt.sharpenPictures(w);
    }
    if (rt.screen !== 'main') return;
    for (const name of rt.pageOrder) {
      const w = rt.live[name];
      const f = rt.factorFor(w);
      if (w.factor !== f) {
        w.factor = f;
        w.client.style.zoom = String(f);
      }
    }
    rt.zoomFactor = rt.pageOrder.length ? rt.live[rt.pageOrder[0]].factor : rt.factorFor({data: {whole: {w: 800, h: 600}}});
    for (const name of rt.pageOrder) rt.sharpenPictures(rt.live[name]);
  };

  rt.setZoom = function (setting, remember) {
    if (!valid(setting)) throw new Error(`zoom ${setting}: a percent from 50 to 400, 'fit' or 'width'`);
    rt.zoomSetting = setting;
    if (remember !== false) {
      try {
        localStorage.setItem(remembered, String(setting));
      } catch (e) {
        // not remembered: storage switched off
      }
    }
    rt.applyZoom();
    rt.emit('zoom', setting);
  };

  // The next step above or below the zoom now shown (a fitted page's zoom need not be a step).
  rt.zoomStep = function (up) {
    const now = Math.round((rt.zoomFactor || 1) * 100);
    const next = up ? levels.find((l) => l > now + 0.5) : levels.slice().reverse().find((l) => l < now - 0.5);
    rt.setZoom(next === undefined ? (up ? levels[levels.length - 1] : levels[0]) : next);
  };

  Object.assign(window.servoCourse, {
    zoom: () => rt.zoomSetting,
    setZoom: (setting) => rt.setZoom(setting),
  });
})(courseRuntime);
