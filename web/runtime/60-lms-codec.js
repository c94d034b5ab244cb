// Progress as a short text for an LMS's suspend data or the browser's local storage:
//   1.<course>.<seen>.<open>.<zoom>     e.g. "1.k3x9.7ztsv.20q.f"
// 1       the format; another digit is another format, read as nothing
// course  four base-36 digits hashed from the pages' window names: progress of another edition
//         of the course (pages added, renamed or moved) is never read as this one's
// seen    the pages seen, a bit per page in menu order, in base 36
// open    the open pages, front first, one base-36 digit per page (27 pages: 0–9, a–q)
// zoom    f (fit), w (fit to width), a percent, or nothing (not set)
// Any state of a 27-page course stays under 50 characters, far below SCORM 1.2's 4,096.
(function () {
  'use strict';
  const lms = (window.servoCourseLms = window.servoCourseLms || {});

  const format = '1';
  const digits = '0123456789abcdefghijklmnopqrstuvwxyz';
  const longest = 200; // far above any state we write: longer text is someone else's
  const zoomRange = [50, 400];

  function courseKey(names) {
    // FNV-1a over the names' UTF-16 units: small, stable, and enough to tell editions apart.
    let hash = 0x811c9dc5;
    const text = names.join('\n');
    for (let i = 0; i < text.length; i++) {
      hash ^= text.charCodeAt(i);
      hash = Math.imul(hash, 0x01000193) >>> 0;
    }
    return (hash % Math.pow(36, 4)).toString(36).padStart(4, '0');
  }

  function encodeZoom(zoom) {
    if (zoom === 'fit') return 'f';
    if (zoom === 'width') return 'w';
    if (Number.isInteger(zoom) && zoom >= zoomRange[0] && zoom <= zoomRange[1]) return String(zoom);
    return '';
  }

  function decodeZoom(text) {
    if (text === 'f') return 'fit';
    if (text === 'w') return 'width';
    if (text === '') return null;
    const percent = Number(text);
    return percent >= zoomRange[0] && percent <= zoomRange[1] ? percent : undefined;
  }

  // progress: {seen: [window], open: [window, front first], zoom}; names: every page's window
  // in menu order. Windows that are not pages are left out.
  function encode(progress, names) {
    let seen = 0;
    const indexOf = new Map(names.map((name, i) => [name, i]));
    for (const name of new Set([...progress.seen, ...progress.open])) {
      if (indexOf.has(name)) seen += Math.pow(2, indexOf.get(name));
    }
    const open = progress.open.filter((name) => indexOf.has(name)).map((name) => digits[indexOf.get(name)]);
    return [format, courseKey(names), seen.toString(36), open.join(''), encodeZoom(progress.zoom)].join('.');
  }

  // → {progress} or {problem: what is wrong, in words for the console}.
  function decode(text, names) {
    if (typeof text !== 'string' || text === '') return { problem: 'missing' };
    if (text.length > longest) return { problem: `too long (${text.length} characters)` };
    const parts = text.split('.');
    if (parts[0] !== format) return { problem: /^\d\./.test(text) ? `of another format (${text[0]})` : 'garbled' };
    if (parts.length !== 5) return { problem: 'garbled' };
    const [, course, seenText, openText, zoomText] = parts;
    if (course !== courseKey(names)) return { problem: 'of another edition of the course' };
    const all = Math.pow(2, names.length);
    const seenMask = /^[0-9a-z]{1,11}$/.test(seenText) ? parseInt(seenText, 36) : NaN;
    if (!(seenMask < all)) return { problem: 'garbled (pages seen)' };
    const open = [];
    for (const digit of openText) {
      const index = digits.indexOf(digit);
      const name = names[index];
      if (index < 0 || index >= names.length || open.includes(name)) return { problem: 'garbled (open pages)' };
      open.push(name);
    }
    const zoom = decodeZoom(zoomText);
    if (zoom === undefined) return { problem: 'garbled (zoom)' };
    const seen = names.filter((name, i) => Math.floor(seenMask / Math.pow(2, i)) % 2 === 1 || open.includes(name));
    return { progress: { seen, open, zoom } };
  }

  lms.codec = { encode, decode, courseKey };
})();
