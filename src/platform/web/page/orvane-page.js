// The page around the game: the command line it starts with, the saves'
// folder kept in the browser's IndexedDB, and what a phone needs.
"use strict";

// The saved progress lives here, mounted from IndexedDB before the game starts.
const SAVES = "/orvane";
// Where ?report writes the per-frame report.
const REPORT = "/report.jsonl";

// Only these options may come from the page's address, and only in these
// forms: a link cannot point the game at another folder or file.
function argumentsFromAddress(search) {
  const params = new URLSearchParams(search);
  const args = ["--data-dir", SAVES];
  if (params.has("report")) args.push("--report", REPORT);
  const configUrl = params.get("config-url");
  if (configUrl && /^https?:\/\//.test(configUrl)) args.push("--config-url", configUrl);
  const seed = params.get("seed");
  if (seed && /^[0-9]{1,19}$/.test(seed)) args.push("--seed", seed);
  return args;
}

const statusLine = document.getElementById("status");
const canvas = document.getElementById("canvas");

// Saves are written to memory and copied to IndexedDB after every change to
// the folder (a save is a write and a rename). One copy runs at a time; a
// change during it is copied by another right after.
const savesSync = {
  running: false,
  again: false,
  start() {
    if (this.running) {
      this.again = true;
      return;
    }
    this.running = true;
    Module.FS.syncfs(false, (err) => {
      if (err) console.error("orvane: the saves could not be kept:", err);
      this.running = false;
      if (this.again) {
        this.again = false;
        this.start();
      } else if (Module.onSavesKept) {
        Module.onSavesKept();
      }
    });
  },
  scheduled: false,
  // Many writes of one save ask once, after the frame that made them.
  soon(path) {
    if (!path.startsWith(SAVES + "/") || this.scheduled) return;
    this.scheduled = true;
    setTimeout(() => {
      this.scheduled = false;
      this.start();
    }, 0);
  },
};

// The game's writes, renames and removals all pass through these.
function copySavesAfterChanges(FS) {
  const { write, rename, unlink } = FS;
  FS.write = (stream, ...rest) => {
    const written = write(stream, ...rest);
    savesSync.soon(stream.path || "");
    return written;
  };
  FS.rename = (from, to) => {
    rename(from, to);
    savesSync.soon(to);
  };
  FS.unlink = (path) => {
    unlink(path);
    savesSync.soon(path);
  };
}

function mountSaves() {
  const FS = Module.FS;
  FS.mkdir(SAVES);
  FS.mount(FS.filesystems.IDBFS, {}, SAVES);
  // The game reads its saves as it starts: not before they are here. Only
  // then are changes copied back, or a copy could overtake the reading and
  // drop from IndexedDB what was not read yet.
  Module.addRunDependency("saves");
  FS.syncfs(true, (err) => {
    if (err) console.error("orvane: the saves could not be read:", err);
    copySavesAfterChanges(FS);
    Module.removeRunDependency("saves");
  });
}

// The game's questions (rating it, say) as a dialog over the canvas; the
// chosen label goes back to the game at its next frame.
function showDialog(title, message, labels) {
  const dialog = document.getElementById("dialog");
  document.getElementById("dialog-title").textContent = title;
  document.getElementById("dialog-message").textContent = message;
  const buttons = document.getElementById("dialog-buttons");
  buttons.replaceChildren();
  for (const label of labels) {
    const button = document.createElement("button");
    button.value = label;
    button.textContent = label;
    buttons.append(button);
  }
  dialog.onclose = () => {
    // Escape closes it with no answer, as a dismissed message box gives none.
    if (dialog.returnValue) Module.dialogAnswers.push(dialog.returnValue);
    canvas.focus();
  };
  dialog.returnValue = "";
  dialog.showModal();
}

var Module = {
  canvas,
  arguments: argumentsFromAddress(location.search),
  preRun: [mountSaves],
  dialogAnswers: [],
  showDialog,
  reportFile: REPORT,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  setStatus: (text) => {
    statusLine.textContent = text ? "Loading…" : "";
  },
  onRuntimeInitialized: () => {
    statusLine.textContent = "";
    canvas.focus();
  },
  // The report as written so far, for a test driving the page.
  readReport: () => {
    Module._fflush(0);
    return Module.FS.readFile(REPORT, { encoding: "utf8" });
  },
};

// A hidden tab, or a phone turned upright, pauses the game the way a lost
// focus does on the desktop.
function pauseGame() {
  window.dispatchEvent(new FocusEvent("blur"));
}
document.addEventListener("visibilitychange", () => {
  if (document.hidden) pauseGame();
});
const upright = matchMedia("(orientation: portrait) and (max-width: 900px)");
upright.addEventListener("change", () => {
  if (upright.matches) pauseGame();
});

// A phone plays fullscreen and sideways from the first tap, where the browser
// allows it (it needs a tap to do so); a desktop browser stays as it is.
function goFullscreenOnce() {
  const root = document.documentElement;
  if (!matchMedia("(pointer: coarse)").matches || !root.requestFullscreen || document.fullscreenElement) return;
  root
    .requestFullscreen({ navigationUI: "hide" })
    .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
    .catch(() => {});
}
document.addEventListener("touchstart", goFullscreenOnce, { once: true, capture: true, passive: true });
