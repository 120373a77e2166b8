#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The tramela developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind child at the real program with Orca, GNOME's screen reader, at its
default settings in an Italian session (tools/with-desktop.sh openbox),
using the keyboard alone. What Orca says is read from its own debug log,
and every word it says must be one the child should hear here:

- at start, the window's title and "Entro il 30";
- Space and Enter on a limit button: the key, then that a new sheet is
  there, and its first exercise in words;
- Tab: each control's name, in the designed order, with its role;
- Down in the text area: the next exercise;
- flat review (the keypad's 8, then 9 line after line): one exercise a
  line, beside the buttons that share its row, and only the lines in view;
- flat review of the whole window from its top, with the text area's view
  at the top and at the bottom: the title first, then the lines in view
  alone, none beside the title, Esci or the picture;
- twenty presses of Space in two seconds: after the last, only the last
  sheet's news, and hardly any news before it.

usage: screen_reader.py PROGRAM
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

program = sys.argv[1]
home = os.environ["HOME"]
runtime = os.environ["XDG_RUNTIME_DIR"]
log_path = os.path.join(home, "orca.log")
# Qt 6.4 tells a new sheet as a notification, which Orca 43 says with its
# role; Qt 6.8 as an announcement, which Orca 48 says as it is. The first
# exercise follows in words, with no sign a punctuation setting could drop
# or spell: "7 + 14=" is "7 più 14".
sheet_news = r"(notifica )?Nuova scheda "


def in_words(exercise):
    first, second = re.fullmatch(r"(\d+) \+ (\d+)=", exercise).groups()
    return f"{first} più {second}"

# An Italian session, with the locale made here, and speech that goes to no
# sound device.
locales = os.path.join(home, "locale")
os.makedirs(locales)
subprocess.run(["localedef", "-i", "it_IT", "-f", "UTF-8", os.path.join(locales, "it_IT.UTF-8")],
               check=True, capture_output=True)
with open(os.path.join(home, ".libao"), "w") as f:
    f.write("default_driver=null\n")
os.makedirs(os.path.join(home, ".config", "speech-dispatcher"))
with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as f:
    f.write('AudioOutputMethod "libao"\n'
            'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
            'DefaultModule espeak-ng\n')
italian = dict(os.environ, LANG="it_IT.UTF-8", LANGUAGE="it", LC_ALL="it_IT.UTF-8", LOCPATH=locales)

# Orca as it is, but with its debug log written a line at a time, so that
# each line can be waited for.
ORCA = """
import builtins, runpy, sys
path = sys.argv[1]
usual = builtins.open
def lined(file, mode="r", *args, **kwargs):
    if file == path and "w" in mode:
        return usual(file, mode, 1)
    return usual(file, mode, *args, **kwargs)
builtins.open = lined
sys.argv = ["orca", "--debug-file=" + path]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""
# Orca will not start while any other process of this user's is named orca,
# on the whole machine (another test run, a developer's own screen reader).
# As root it runs among its own processes, which end with it, the speech
# server it starts among them.
# A chroot cannot make its own mounts private, and there Orca runs as it is.
own_processes = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
isolated = (os.geteuid() == 0 and shutil.which("unshare") is not None
            and subprocess.run(own_processes + ["true"], capture_output=True).returncode == 0)
if not isolated:
    own_processes = []
orca_output = open(os.path.join(home, "orca.out"), "w")
orca = subprocess.Popen(own_processes + ["/usr/bin/python3", "-c", ORCA, log_path], env=italian,
                        stdout=orca_output, stderr=subprocess.STDOUT)
app = None


def stop():
    for process in (app, orca):
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
    if isolated:
        return
    # The speech server Orca started lives on its own.
    pid_file = os.path.join(runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(pid_file) as f:
            os.kill(int(f.read().strip()), signal.SIGTERM)
    except (OSError, ValueError):
        pass


def fail(message):
    stop()
    # What is needed to read the failure: Orca's own words, and its log's end.
    for name, path, lines in (("Orca's output", os.path.join(home, "orca.out"), 40),
                              ("the end of Orca's log", log_path, 400)):
        try:
            with open(path, errors="replace") as f:
                print(f"--- {name}\n" + "".join(f.readlines()[-lines:]))
        except OSError:
            pass
    sys.exit(message)


class Log:
    """Orca's debug log, read as it grows: its entries, each a line that
    starts with the time, and what follows it up to the next one."""

    ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
    # The words, then the voice (Orca 43: {'established': ...}; 48: its
    # settings), or nothing.
    SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*?)'\s*(\[?\{.*)?$", re.S)

    def __init__(self, path):
        self.path = path
        self.done = 0  # characters of whole entries read
        self.pending = []  # entries read and not yet looked at
        self.said = []  # every utterance so far
        self.heard = 0  # how many of them the test has looked at

    def _entries(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        # The last line may be half written, and the last entry may go on,
        # but for a line of carets, which closes the part of an event.
        lines = text[self.done:].split("\n")
        entries, current, used = [], None, 0
        consumed = 0
        for line in lines[:-1]:
            start = self.ENTRY.match(line)
            if start:
                if current is not None:
                    entries.append(current)
                    used = consumed
                current = line[start.end():]
            elif current is not None:
                current += "\n" + line
            consumed += len(line) + 1
            if line.startswith("^^^^^") and current is not None:
                entries.append(current)
                current, used = None, consumed
        self.done += used
        return entries

    def until(self, what, found, seconds=20):
        """Reads entries until found(entry) is true; returns that entry."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.pending += self._entries()
            while self.pending:
                entry = self.pending.pop(0)
                speech = self.SPEECH.match(entry)
                if speech:
                    # Orca 48 leaves off the full stop that 43 puts after a
                    # control's role.
                    self.said.append(" ".join(speech.group(1).split()).removesuffix("."))
                if found(entry):
                    return entry
            if orca.poll() is not None:
                fail(f"Orca ended while waiting for {what}")
            time.sleep(0.05)
        fail(f"no {what} within {seconds} s; Orca said: {self.said[-10:]}")

    def hear(self, what, seconds=20):
        """The next utterance the test has not looked at."""
        if len(self.said) <= self.heard:
            self.until(what, lambda entry: len(self.said) > self.heard, seconds)
        self.heard += 1
        return self.said[self.heard - 1]

    def settled(self):
        """Until Orca has finished with the event it spoke for, as a child
        waits for the speech before the next key: both Orca 43 and 48 close
        an event's part of the log with a line of carets."""
        self.until("the end of Orca's event", lambda entry: "^^^^^" in entry)


log = Log(log_path)
# Orca 43 and 48 say it each their own way.
log.until("Orca's start", lambda entry: entry.startswith(("ORCA: Startup complete", "ORCA: Starting Atspi main")))
log.heard = len(log.said)

app = subprocess.Popen([program], env=italian)
from accessible import ended, x11_window  # noqa: E402 (pyatspi once Orca has the bus)

window = x11_window(app.pid)
if window is None:
    fail("no window appeared")
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=20)


# A control's role as Orca names it in Italian: Orca 43 says "pulsante";
# 48 has no Italian yet for its new word, and says "button".
BUTTON = "(pulsante|button)"


def heard(step, expected):
    """Orca says exactly the expected utterances, in order, and nothing else;
    each is matched whole, as a pattern."""
    said = []
    for want in expected:
        got = log.hear(f"'{want}' after {step}")
        if not re.fullmatch(want, got):
            fail(f"after {step} Orca said '{got}', where a child should hear '{want}'")
        said.append(got)
    log.settled()
    print(f"{step}: {' / '.join(said)}")


def press(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=20)


def sheet():
    """The sheet as the window shows it, read back through the accessibility bus."""
    import pyatspi
    from accessible import find, program_frame
    frame = program_frame()
    area = find(frame, pyatspi.ROLE_TEXT, "Esercizi") if frame is not None else None
    if area is None:
        fail("no text area 'Esercizi' on the accessibility bus")
    return area.queryText().getText(0, -1).split("\n")[:30]


heard("start", ["Tramela 30 - 100 cornice", "Entro il 30 " + BUTTON])

def new_sheet(key, echo, caption):
    """The key on a limit button: Orca says the key, then the news of the
    sheet with its first exercise. Returns the sheet's lines."""
    press(key)
    got = [log.hear(f"the key's name after {key}"), log.hear(f"the news after {key}")]
    lines = sheet()
    if got[0] != echo or not re.fullmatch(sheet_news + re.escape(in_words(lines[0])), got[1]):
        fail(f"after {key} Orca said {got}; a child should hear '{echo}' and '{sheet_news}{in_words(lines[0])}'")
    log.settled()
    print(f"{key} on '{caption}': {' / '.join(got)}")
    return lines


new_sheet("space", "spazio", "Entro il 30")
press("Tab")
heard("Tab", ["tabulazione", "Entro il 40 " + BUTTON])
lines = new_sheet("Return", "invio", "Entro il 40")

# The rest of the tab order, once round; each name once, the news not again.
for name in ["Entro il 50", "Entro il 60", "Entro il 70", "Entro l'80", "Entro il 90", "Entro il 100", "Esci"]:
    press("Tab")
    heard("Tab", ["tabulazione", re.escape(name) + " " + BUTTON])
press("Tab")
heard("Tab into the text area", ["tabulazione", "Esercizi testo", re.escape(lines[0])])
for line in range(1, 4):
    press("Down")
    heard("Down", [re.escape(lines[line])])

# Flat review from the caret's line, down row after row to the exit button's.
captions = re.compile(r"Entro (il \d+|l'80)|\bEsci\b")
first = 3
press("KP_Up")
said = log.hear("flat review's current line")
# Each next key once Orca has finished with the last: the toolkit gives
# the key to the window as well when Orca, still busy, is slow to take it.
log.settled()
read = []
for _ in range(30):
    exercise = " ".join(captions.sub(" ", said).split())
    if exercise:
        if exercise != lines[first + len(read)]:
            fail(f"flat review read '{said}', where a child should find exercise {first + len(read) + 1},"
                 f" '{lines[first + len(read)]}', alone with the buttons of its row")
        read.append(exercise)
    if "Esci" in said:
        break
    press("KP_Page_Up")
    said = log.hear("flat review's next line")
    log.settled()
else:
    fail("flat review never reached the exit button's row")
print(f"flat review: exercises {first + 1} to {first + len(read)}, one a line, then the exit button's row")
if not 6 <= len(read) < 30 - first:
    fail(f"flat review read {len(read)} exercises; the area shows some ten lines, and only those")


EXERCISE = re.compile(r"\d+ [-+x] \d+=")
TITLE_LINE = "TRAMELA OPERAZIONI"
PICTURE = "Disegno decorativo"


def review_whole_window(view):
    """Flat review from the window's top line down to the last: the title first, with no exercise; then
    each exercise in view once, in order, alone with the buttons of its
    row; none beside the title, Esci or the picture. Returns the
    exercises read."""
    # Up line after line (the keypad's 7) to the title's: Orca 48 does not
    # take its modifier from xdotool, which the jump to the top needs.
    for _ in range(40):
        press("KP_Home")
        said = log.hear(f"flat review's line above, view at the {view}")
        log.settled()
        if TITLE_LINE in said:
            break
    else:
        fail(f"flat review never reached the title, view at the {view}")
    if said != TITLE_LINE:
        fail(f"flat review's top line, view at the {view}, was '{said}', where a child should find"
             f" only '{TITLE_LINE}'")
    read = []
    for _ in range(30):
        press("KP_Page_Up")
        said = log.hear(f"flat review's next line, view at the {view}")
        log.settled()
        found = EXERCISE.findall(said)
        if found and (TITLE_LINE in said or "Esci" in said or PICTURE in said):
            fail(f"flat review read '{said}' with the view at the {view}: an exercise beside a control it"
                 " does not belong to")
        if len(found) > 1:
            fail(f"flat review read '{said}': two exercises on one line")
        read += found
        if PICTURE in said:
            break
    else:
        fail(f"flat review never reached the picture's row, view at the {view}")
    print(f"flat review from the top, view at the {view}: {TITLE_LINE}, exercises {read[0]} to {read[-1]},"
          f" {len(read)} lines, then Esci and the picture")
    return read


read = review_whole_window("top")
if read != lines[:len(read)] or not 6 <= len(read) < 30:
    fail(f"with the view at the top flat review read {read}; a child should find the sheet's first lines,"
         " those in view")
# Ctrl+End in the text area: Orca names the key, then says the line the
# caret is on, the empty one after the last exercise.
press("ctrl+End")
while log.hear("the empty last line after Ctrl+End") != "vuota":
    pass
log.settled()
read = review_whole_window("bottom")
if read != lines[30 - len(read):] or not 6 <= len(read) < 30:
    fail(f"with the view at the bottom flat review read {read}; a child should find the sheet's last lines,"
         " those in view")

# Mashing a limit button: twenty presses in two seconds. After the last
# press only the last sheet is told, once, and the sheets replaced at once
# are not told at all: at most three news in all, as a loaded machine may
# leave more than a moment between two of the presses.
press("shift+Tab")
press("shift+Tab")
log.settled()
log.heard = len(log.said)
subprocess.run(["xdotool", "key", "--delay", "100"] + ["space"] * 20, check=True, timeout=30)
mashed = []
while len([said for said in mashed if said == "spazio"]) < 20:
    mashed.append(log.hear("the echo of every press"))
news = [said for said in mashed if said.startswith(("notifica ", "Nuova scheda"))]
last = sheet()
wanted = sheet_news + re.escape(in_words(last[0]))
while not news or not re.fullmatch(wanted, news[-1]):
    said = log.hear("the last sheet's news after mashing")
    mashed.append(said)
    if said.startswith(("notifica ", "Nuova scheda")):
        news.append(said)
log.settled()
after = mashed[len(mashed) - 1 - mashed[::-1].index("spazio"):]
told_after = [said for said in after if said.startswith(("notifica ", "Nuova scheda"))]
if len(told_after) != 1:
    fail(f"after the last of 20 presses Orca said {after}: a child should hear the last sheet's news once")
if len(news) > 3:
    fail(f"20 presses of Space were told as {len(news)} news: {news}")
print(f"20 presses of Space: {len(news)} news in all, after the last press: {told_after[0]}")

status = ended(app, "Escape", lambda: press("Escape"), fail)
app = None
stop()
sys.exit(0 if status == 0 else 1)
