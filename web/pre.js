// Saves in IndexedDB. SDL_GetPrefPath puts the data directory under /libsdl, which
// lives in memory: it is mounted on IndexedDB and loaded before main runs, and
// written back after every finished save (the runtime's files-changed listener calls
// Module.vortanaSaved). One write-back is one IndexedDB transaction, so the store
// holds the state before or after a save, never a mix. The page starts the game only
// in the tab that owns the saves; Module.vortanaStopSaving ends the write-backs
// before that tab hands them over.
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('vortana-saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('Vortana: the saves could not be read from IndexedDB', err);
    removeRunDependency('vortana-saves');
  });
});

(function () {
  var busy = false;
  var again = false;
  var stopped = false;
  var idle = [];  // called once the last write-back has ended
  function done(err) {
    if (err) console.error('Vortana: the saves could not be written to IndexedDB', err);
    if (again) {
      again = false;
      FS.syncfs(false, done);
      return;
    }
    busy = false;
    idle.splice(0).forEach(function (callback) { callback(); });
  }
  Module.vortanaSaved = function () {
    if (stopped) return;
    if (busy) {
      again = true;  // one more pass picks up what changed meanwhile
      return;
    }
    busy = true;
    FS.syncfs(false, done);
  };
  /** True while a finished save is not yet in IndexedDB. */
  Module.vortanaSaving = function () { return busy; };
  /** No more write-backs; `callback` runs once what was saved is in IndexedDB. */
  Module.vortanaStopSaving = function (callback) {
    stopped = true;
    if (busy) idle.push(callback);
    else callback();
  };
  if (typeof window !== 'undefined') {
    window.addEventListener('beforeunload', function (e) {
      if (!busy) return;
      e.preventDefault();  // the browser asks before losing a save in flight
      e.returnValue = '';
    });
  }
})();

// The sound opens at the player's first touch, click or key: a browser lets a page
// sound only after one (and opening it is slow work kept out of the start-up).
(function () {
  if (typeof window === 'undefined') return;
  var events = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  function open() {
    if (!runtimeInitialized || !Module._vortana_audio_open()) return;  // the game is not running yet
    events.forEach(function (name) { window.removeEventListener(name, open, true); });
  }
  events.forEach(function (name) { window.addEventListener(name, open, true); });
})();

