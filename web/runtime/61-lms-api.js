// The LMS's run-time API: found as the standards say (up the frame chain, then in the window
// that opened ours), and spoken to through one guarded connection whichever version it is.
// The guard keeps the order the standards demand whatever happens: no call before Initialize
// has succeeded, one Initialize, one Terminate, nothing after it; and nothing the LMS does
// (false, an error code, an exception) escapes into its frame: it becomes one console warning.
(function () {
  'use strict';
  const lms = (window.servoCourseLms = window.servoCourseLms || {});

  const versions = [
    {
      version: '2004',
      object: 'API_1484_11',
      calls: {
        initialize: 'Initialize', get: 'GetValue', set: 'SetValue', commit: 'Commit',
        terminate: 'Terminate', lastError: 'GetLastError', errorText: 'GetErrorString',
      },
      elements: {
        entry: 'cmi.entry', location: 'cmi.location', suspendData: 'cmi.suspend_data', exit: 'cmi.exit',
        status: 'cmi.completion_status', progress: 'cmi.progress_measure', sessionTime: 'cmi.session_time',
      },
      notStarted: ['', 'unknown', 'not attempted'],
      done: ['completed'],
      sessionTime: (seconds) => `PT${Math.floor(seconds / 3600)}H${Math.floor(seconds / 60) % 60}M${seconds % 60}S`,
    },
    {
      version: '1.2',
      object: 'API',
      calls: {
        initialize: 'LMSInitialize', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit',
        terminate: 'LMSFinish', lastError: 'LMSGetLastError', errorText: 'LMSGetErrorString',
      },
      elements: {
        entry: 'cmi.core.entry', location: 'cmi.core.lesson_location', suspendData: 'cmi.suspend_data',
        exit: 'cmi.core.exit', status: 'cmi.core.lesson_status', sessionTime: 'cmi.core.session_time',
      },
      notStarted: ['', 'not attempted'],
      done: ['completed', 'passed'],
      sessionTime: (seconds) => [Math.floor(seconds / 3600), Math.floor(seconds / 60) % 60, seconds % 60]
        .map((n) => String(n).padStart(2, '0')).join(':'),
    },
  ];

  const longestSearch = 500; // frames above ours, as the 2004 edition's search allows

  // The property of one window, or nothing where another origin's window refuses to be read.
  function peek(win, name) {
    try {
      return win[name];
    } catch (e) {
      return undefined;
    }
  }

  function apiOf(win) {
    for (const v of versions) {
      const api = peek(win, v.object);
      if (api && typeof peek(api, v.calls.initialize) === 'function') return { api, v };
    }
    return null;
  }

  function searchUp(win) {
    for (let n = 0; win && n <= longestSearch; n++) {
      const found = apiOf(win);
      if (found) return found;
      const parent = peek(win, 'parent');
      if (!parent || parent === win) break;
      win = parent;
    }
    return null;
  }

  // The nearest API, 2004 before 1.2 in the same window; null when the course runs without an LMS.
  function findApi(win) {
    const top = peek(win, 'top');
    return searchUp(win) || searchUp(peek(win, 'opener')) || (top && searchUp(peek(top, 'opener'))) || null;
  }

  // A connection: the course's few operations on the found API. warn(key, text) reports a problem
  // once per key.
  function connect(found, warn) {
    const { api, v } = found;
    let state = 'new'; // → 'open' after Initialize succeeds, 'closed' after Terminate or a failed Initialize
    const started = Date.now();

    function lastError() {
      try {
        const code = String(api[v.calls.lastError]());
        if (code === '0' || code === '') return null;
        let text = '';
        try {
          text = String(api[v.calls.errorText](code));
        } catch (e) { /* the code alone says enough */ }
        return text ? `${code} ${text}` : code;
      } catch (e) {
        return `unknown (${e && e.message})`;
      }
    }

    // Runs one call; → its result, or undefined when it threw.
    function call(name, args, key) {
      try {
        return api[v.calls[name]](...args);
      } catch (e) {
        warn(key || `call:${name}`, `the LMS's ${v.calls[name]} threw: ${e && e.message ? e.message : e}`);
        return undefined;
      }
    }

    function succeeded(result) {
      return result === true || result === 'true';
    }

    function reportFailure(name, detail) {
      warn(`call:${name}`, `the LMS's ${v.calls[name]}${detail ? `(${detail})` : ''} failed: error ${lastError() || 'unknown'}`);
    }

    const connection = {
      version: v.version,
      elements: v.elements,
      isOpen: () => state === 'open',
      initialize() {
        if (state !== 'new') return state === 'open';
        state = 'closed';
        const result = call('initialize', [''], 'initialize');
        if (result === undefined) return false;
        if (!succeeded(result)) {
          warn('initialize', `the LMS's ${v.calls.initialize} failed (error ${lastError() || 'unknown'}): progress is not recorded`);
          return false;
        }
        const error = lastError();
        if (error) {
          warn('initialize', `the LMS's ${v.calls.initialize} reported error ${error}: progress is not recorded`);
          // It did initialize: it must still be terminated, once.
          state = 'open';
          connection.terminate();
          return false;
        }
        state = 'open';
        return true;
      },
      // → the value, or '' when not set or unreadable (reading what was never written is an
      // error in 2004: not a problem worth a warning).
      get(element) {
        if (state !== 'open') return '';
        const value = call('get', [element]);
        if (value === undefined || value === null) return '';
        return lastError() ? '' : String(value);
      },
      set(element, value) {
        if (state !== 'open') return false;
        const result = call('set', [element, String(value)]);
        if (result === undefined) return false;
        if (!succeeded(result)) reportFailure('set', element);
        return succeeded(result);
      },
      commit() {
        if (state !== 'open') return false;
        const result = call('commit', ['']);
        if (result !== undefined && !succeeded(result)) reportFailure('commit');
        return succeeded(result);
      },
      terminate() {
        if (state !== 'open') return false;
        state = 'closed';
        const result = call('terminate', ['']);
        if (result !== undefined && !succeeded(result)) reportFailure('terminate');
        return succeeded(result);
      },
      sessionTime: () => v.sessionTime(Math.max(0, Math.round((Date.now() - started) / 1000))),
      notStarted: (status) => v.notStarted.includes(status),
      done: (status) => v.done.includes(status),
    };
    return connection;
  }

  lms.findApi = findApi;
  lms.connect = connect;
})();
