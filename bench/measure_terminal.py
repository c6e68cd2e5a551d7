#!/usr/bin/env python3
"""What the running clock costs and how punctual it is, in a real pseudo-terminal.

Runs the built program in an 80x25 pseudo-terminal whose output this script
reads and keeps as a screen, and reports for the main screen:

  * CPU use of the program, in % of one core, over the idle run;
  * bytes per second that the program writes to the terminal;
  * how often the shown second is late against the true one, sampled at
    random moments (the big clock's seconds and the UT line's seconds);
  * the time from a key to its change on the screen (F1 opens the help
    screen, any key brings the clock back).

Each measurement runs at moments in both halves of the lunation, one waxing
and two waning (the waning half may search back for the new moon in a pass;
by day the sundial time adds a third figure with seconds of its own), moved
there with libfaketime by a whole number of seconds, so that the true time at
any moment is this machine's clock plus that offset, to the microsecond.  The
program runs from a copy in a temporary folder (its files land there) and
without the capability to set the clock.

With --peer it measures only the idle cost, of the clock and of tty-clock
-s -c run the same way (same pseudo-terminal, TERM and faked moment): CPU
milliseconds per second of run (the scheduler's count), wakes per second
(voluntary context switches), write calls per frame (under strace: writes to
the terminal between two waits) and the peak resident memory (VmHWM).

Usage: bench/measure_terminal.py path/to/astroclock [--seconds 20] [--keys 20] [--peer]
Targets: under 0.1 % of a core, under 200 bytes/s, the shown second late in
under 1 % of samples, a key visible within 20 ms.

Last figures (this machine, shared, load about 8 on 15 cores; 20 s, 40 keys):
  waxing night     0.036 % CPU  116 B/s  late 0.00 % (0/793)               keys 2.3 ms median, 2.9 worst
  waning night     0.038 % CPU  115 B/s  late 0.13 % (1/784, within 1 ms)  keys 2.2 ms median, 8.7 worst
  waning by day    0.048 % CPU  149 B/s  late 0.00 % (0/761)               keys 2.0 ms median, 2.7 worst
By day in the waning half three figures have seconds of their own phase
(clock, sidereal, sundial), so three passes a second.

Side by side with --peer (20-30 s each; ms of CPU per second, wakes/s,
write calls per frame, VmHWM):
                       before (fe30534)               after
  waxing night   clock 0.54 ms/s 2.0 4.4 4.9 MB       0.35 ms/s 2.0 1.0 3.7 MB
                 peer  0.23 ms/s 1.0 10.8 2.7 MB      0.24 ms/s 1.0 10.8 2.7 MB
  waning night   clock 0.52 ms/s 2.0 4.1 4.9 MB       0.37 ms/s 2.0 1.0 3.7 MB
                 peer  0.23 ms/s 1.0 10.8 2.8 MB      0.28 ms/s 1.0 10.8 2.8 MB
  waning by day  clock 1.00 ms/s 3.0 3.5 4.9 MB       0.51 ms/s 3.0 1.0 3.6 MB
                 peer  0.24 ms/s 1.0 10.6 2.6 MB      0.28 ms/s 1.0 10.6 2.7 MB
(The first run before, on a quieter machine: 0.68, 0.88 and 1.23 ms/s.)  A
wake of the clock now costs about 170 us against the peer's 250-290 us, but
the peer wakes once a second, at no particular phase, and the clock at each
turn of each of its two or three figures.  On this machine a bare C loop
that only waits in ppoll and writes 30 bytes costs 140 us a wake (93 us
without the write): three wakes a second cost 0.42 ms/s before any work, two
0.28, so the clock cannot come down to the peer's cost while every figure
turns on time.  Memory: the "after" figures had the C++ runtime linked into
the program.  Since the program reads the time-zone database through
abseil's shared libraries, which load the shared C++ runtime anyway, it is
linked as Debian links it, and the peak is about 5.9 MB: resident are
libstdc++ 1.5 MB (its symbol tables and relocations), libc 1.5 MB, libm's
tables for the astronomy 0.7 MB, the program 0.5 MB, the heap 0.3 MB, the
wide-character ncurses 0.4 MB and the UTF-8 locale.
"""

import argparse
import calendar
import fcntl
import os
import random
import re
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import threading
import time

ROWS, COLUMNS = 25, 80
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"

# Local moments (the program runs with TZ=UTC, so they are its local time).
MOMENTS = {
    "waxing (21 Mar 2002 21:30:17)": (2002, 3, 21, 21, 30, 17),
    "waning (2 Apr 2002 21:30:17)": (2002, 4, 2, 21, 30, 17),
    # By day the sundial time is on the screen too: three figures with
    # seconds of their own phase, so up to three passes a second.
    "waning by day (2 Apr 2002 12:00:00)": (2002, 4, 2, 12, 0, 0),
}


class Screen:
    """The part of a VT100/xterm terminal that curses output needs: a grid of
    characters, the cursor, the alternate screen, and the common CSI controls.
    Attributes are not kept: the measurements read characters only."""

    CSI = re.compile(r"\x1b\[([?>=!]?)([0-9;]*)([ -/]*)([@-~])")

    def __init__(self):
        self.grid = [[" "] * COLUMNS for _ in range(ROWS)]
        self.row = self.column = 0
        self.top, self.bottom = 0, ROWS - 1
        self.pending = ""
        self.saved = (0, 0)
        self.last_char = " "
        self.wrap_next = False

    def text(self, row):  # 1-based
        return "".join(self.grid[row - 1])

    def feed(self, data):
        text = self.pending + data
        self.pending = ""
        i = 0
        n = len(text)
        while i < n:
            c = text[i]
            if c == "\x1b":
                if i + 1 >= n:
                    self.pending = text[i:]
                    return
                nxt = text[i + 1]
                if nxt == "[":
                    m = self.CSI.match(text, i)
                    if not m:
                        if re.fullmatch(r"\x1b\[[?>=!]?[0-9;]*[ -/]*", text[i:]):
                            self.pending = text[i:]
                            return
                        i += 2
                        continue
                    self.csi(m.group(1), m.group(2), m.group(3), m.group(4))
                    i = m.end()
                elif nxt == "]":  # OSC, up to BEL or ST
                    end = text.find("\x07", i)
                    st = text.find("\x1b\\", i)
                    ends = [e for e in (end, st) if e >= 0]
                    if not ends:
                        self.pending = text[i:]
                        return
                    e = min(ends)
                    i = e + (1 if e == end else 2)
                elif nxt in "()*+":
                    if i + 2 >= n:
                        self.pending = text[i:]
                        return
                    i += 3
                elif nxt == "7":
                    self.saved = (self.row, self.column)
                    i += 2
                elif nxt == "8":
                    self.row, self.column = self.saved
                    i += 2
                elif nxt == "M":  # reverse index
                    if self.row == self.top:
                        self.scroll_down(1)
                    else:
                        self.row = max(0, self.row - 1)
                    i += 2
                elif nxt == "D":
                    self.line_feed()
                    i += 2
                elif nxt == "E":
                    self.column = 0
                    self.line_feed()
                    i += 2
                else:
                    i += 2
                continue
            if c == "\r":
                self.column = 0
                self.wrap_next = False
            elif c == "\n":
                self.line_feed()
            elif c == "\b":
                self.column = max(0, self.column - 1)
                self.wrap_next = False
            elif c == "\t":
                self.column = min(COLUMNS - 1, (self.column // 8 + 1) * 8)
            elif c in "\x07\x0e\x0f\x00":
                pass
            else:
                self.put(c)
            i += 1

    def put(self, c):
        if self.wrap_next:
            self.column = 0
            self.line_feed()
            self.wrap_next = False
        self.grid[self.row][self.column] = c
        self.last_char = c
        if self.column == COLUMNS - 1:
            self.wrap_next = True
        else:
            self.column += 1

    def line_feed(self):
        self.wrap_next = False
        if self.row == self.bottom:
            self.scroll_up(1)
        else:
            self.row = min(ROWS - 1, self.row + 1)

    def scroll_up(self, count):
        for _ in range(count):
            del self.grid[self.top]
            self.grid.insert(self.bottom, [" "] * COLUMNS)

    def scroll_down(self, count):
        for _ in range(count):
            del self.grid[self.bottom]
            self.grid.insert(self.top, [" "] * COLUMNS)

    def csi(self, private, params, intermediate, final):
        if intermediate:
            return
        values = [int(p) if p else 0 for p in params.split(";")] if params else []

        def arg(k, default=1):
            return values[k] if len(values) > k and values[k] else default

        self.wrap_next = False
        if private:
            if final in "hl":
                for v in values:
                    if v in (47, 1047, 1049):
                        self.alternate(final == "h", v)
            return
        if final in "Hf":
            self.row = min(ROWS, arg(0)) - 1
            self.column = min(COLUMNS, arg(1)) - 1
        elif final == "A":
            self.row = max(0, self.row - arg(0))
        elif final in "Be":
            self.row = min(ROWS - 1, self.row + arg(0))
        elif final in "Ca":
            self.column = min(COLUMNS - 1, self.column + arg(0))
        elif final == "D":
            self.column = max(0, self.column - arg(0))
        elif final == "G" or final == "`":
            self.column = min(COLUMNS, arg(0)) - 1
        elif final == "d":
            self.row = min(ROWS, arg(0)) - 1
        elif final == "K":
            mode = arg(0, 0)
            line = self.grid[self.row]
            if mode == 0:
                span = range(self.column, COLUMNS)
            elif mode == 1:
                span = range(0, self.column + 1)
            else:
                span = range(COLUMNS)
            for k in span:
                line[k] = " "
        elif final == "J":
            mode = arg(0, 0)
            if mode == 0:
                self.csi("", "0", "", "K")
                rows = range(self.row + 1, ROWS)
            elif mode == 1:
                self.csi("", "1", "", "K")
                rows = range(0, self.row)
            else:
                rows = range(ROWS)
            for r in rows:
                self.grid[r] = [" "] * COLUMNS
        elif final == "X":
            for k in range(self.column, min(COLUMNS, self.column + arg(0))):
                self.grid[self.row][k] = " "
        elif final == "P":
            line = self.grid[self.row]
            count = min(arg(0), COLUMNS - self.column)
            del line[self.column:self.column + count]
            line.extend([" "] * count)
        elif final == "@":
            line = self.grid[self.row]
            count = min(arg(0), COLUMNS - self.column)
            for _ in range(count):
                line.insert(self.column, " ")
            del line[COLUMNS:]
        elif final == "L":
            for _ in range(arg(0)):
                del self.grid[self.bottom]
                self.grid.insert(self.row, [" "] * COLUMNS)
        elif final == "M":
            for _ in range(arg(0)):
                del self.grid[self.row]
                self.grid.insert(self.bottom, [" "] * COLUMNS)
        elif final == "S":
            self.scroll_up(arg(0))
        elif final == "T":
            self.scroll_down(arg(0))
        elif final == "b":  # repeat the last character
            for _ in range(arg(0)):
                self.put(self.last_char)
        elif final == "r":
            self.top = arg(0) - 1
            self.bottom = min(ROWS, arg(1, ROWS)) - 1
            self.row = self.column = 0
        elif final == "s":
            self.saved = (self.row, self.column)
        elif final == "u":
            self.row, self.column = self.saved

    def alternate(self, on, mode):
        if on:
            self.main = [line[:] for line in self.grid]
            self.main_cursor = (self.row, self.column)
            self.grid = [[" "] * COLUMNS for _ in range(ROWS)]
        elif hasattr(self, "main"):
            self.grid = self.main
            self.row, self.column = self.main_cursor


class Terminal:
    """The program in a pseudo-terminal, with a reader thread that keeps the
    screen and counts what arrives."""

    def __init__(self, argv, env, cwd, quit_key=b"\x1b"):
        self.quit_key = quit_key
        self.pid, self.fd = os.forkpty()
        if self.pid == 0:
            os.chdir(cwd)
            os.execve(argv[0], argv, env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        os.kill(self.pid, signal.SIGWINCH)
        self.screen = Screen()
        self.lock = threading.Lock()
        self.changed = threading.Condition(self.lock)
        self.bytes = 0
        self.decoder = __import__("codecs").getincrementaldecoder("utf-8")("replace")
        self.alive = True
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        while True:
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                data = b""
            if not data:
                with self.lock:
                    self.alive = False
                    self.changed.notify_all()
                return
            with self.lock:
                self.bytes += len(data)
                self.screen.feed(self.decoder.decode(data))
                self.changed.notify_all()

    def row(self, row):
        with self.lock:
            return self.screen.text(row)

    def write(self, data):
        os.write(self.fd, data)

    def wait_for(self, predicate, timeout):
        """Waits until predicate(screen) holds; the moment it was seen, or None."""
        deadline = time.monotonic() + timeout
        with self.lock:
            while not predicate(self.screen):
                left = deadline - time.monotonic()
                if left <= 0 or not self.alive:
                    return None
                self.changed.wait(left)
            return time.monotonic()

    def cpu_seconds(self):
        # The scheduler's count in nanoseconds: clock ticks (10 ms) are far
        # too coarse for a program that should use a few milliseconds a minute.
        try:
            with open(f"/proc/{self.pid}/schedstat") as f:
                return int(f.read().split()[0]) / 1e9
        except (OSError, ValueError, IndexError):
            with open(f"/proc/{self.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        try:
            self.write(self.quit_key)
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline:
                done, _ = os.waitpid(self.pid, os.WNOHANG)
                if done:
                    return
                time.sleep(0.02)
            os.kill(self.pid, signal.SIGTERM)
            os.waitpid(self.pid, 0)
        except (OSError, ChildProcessError):
            pass


def clock_seconds(screen):
    """The seconds of the big clock (row 9, columns 30-31) and of the UT line."""
    big = screen.text(9)[29:31]
    ut = re.search(r"(\d+):(\d\d):(\d\d)", screen.text(12))
    return big, ut.group(3) if ut else None


def main_screen_shown(screen):
    return "Всемирное" in screen.text(12)


def measure(binary, folder, label, moment, seconds, key_count, shift=0, show=False):
    target = calendar.timegm(moment)
    offset = int(target - time.time())
    env = environment_at(folder, moment, offset)
    argv = [shutil.which("setpriv") or "/usr/bin/setpriv", "--bounding-set=-sys_time",
            "--inh-caps=-sys_time", binary]
    if os.geteuid() != 0:
        argv = [binary]
    term = Terminal(argv, env, folder)
    try:
        if term.wait_for(main_screen_shown, 10) is None:
            print(f"  {label}: the main screen did not appear; row 1: {term.row(1)!r}")
            return None
        time.sleep(1.5)  # past the start-up drawing and the first daily recomputation

        # Idle: CPU, bytes, and the shown second at random moments.
        cpu0, bytes0, t0 = term.cpu_seconds(), term.bytes, time.monotonic()
        samples = late = 0
        late_examples = []
        end = t0 + seconds
        while True:
            time.sleep(random.uniform(0.005, 0.045))
            now = time.monotonic()
            if now >= end:
                break
            with term.lock:
                true_time = time.time() + offset + shift
                big, ut = clock_seconds(term.screen)
            true_second = f"{int(true_time) % 60:02d}"
            samples += 1
            if big != true_second or (ut is not None and ut != true_second):
                late += 1
                if len(late_examples) < 5:
                    late_examples.append(f"{true_time % 60:06.3f}: shown {big}/{ut}")
        t1 = time.monotonic()
        cpu1, bytes1 = term.cpu_seconds(), term.bytes
        cpu_percent = 100 * (cpu1 - cpu0) / (t1 - t0)
        if show:
            with term.lock:
                print("\n".join(term.screen.text(r).rstrip() for r in range(1, ROWS + 1)))
        bytes_per_second = (bytes1 - bytes0) / (t1 - t0)

        # Keys: F1 to the help screen, then any key back to the clock.
        latencies = []
        for _ in range(key_count):
            time.sleep(random.uniform(0.2, 0.6))
            sent = time.monotonic()
            term.write(b"\x1bOP")
            seen = term.wait_for(lambda s: not main_screen_shown(s), 2)
            if seen is None:
                print(f"  {label}: F1 did not open the help screen")
                break
            latencies.append(seen - sent)
            time.sleep(random.uniform(0.1, 0.3))
            sent = time.monotonic()
            term.write(b" ")
            seen = term.wait_for(main_screen_shown, 2)
            if seen is None:
                print(f"  {label}: the clock did not come back from help")
                break
            latencies.append(seen - sent)
        latencies.sort()
        result = {
            "cpu": cpu_percent,
            "bytes": bytes_per_second,
            "samples": samples,
            "late": late,
            "late_examples": late_examples,
            "latencies": latencies,
        }
        report(label, result)
        return result
    finally:
        term.stop()


def process_status(pid):
    """The fields of /proc/PID/status as text."""
    try:
        with open(f"/proc/{pid}/status") as f:
            return dict(line.rstrip("\n").split(":\t", 1) for line in f if ":\t" in line)
    except OSError:
        return {}


def wakes(pid):
    """How often the process went to sleep of its own accord: each wait that
    ran out or was ended by input is one."""
    status = process_status(pid)
    return int(status.get("voluntary_ctxt_switches", "0"))


def peak_memory_kb(pid):
    return int(process_status(pid).get("VmHWM", "0 kB").split()[0])


def environment_at(folder, moment, offset=None):
    """The environment of a measured run: the clock faked to `moment` (read as
    UTC), the computer's zone the default file's own, UT+10 with its summer
    time, so that no notice of differing zones stands on the key line."""
    if offset is None:
        offset = int(calendar.timegm(moment) - time.time())
    return {
        "PATH": "/usr/bin:/bin",
        "TERM": "xterm-256color",
        "LANG": "C.UTF-8",
        "TZ": "<+10>-10<+11>,M3.5.0/0,M10.5.0/0",
        "HOME": folder,
        "LD_PRELOAD": FAKETIME_LIBRARY,
        "FAKETIME": f"{offset:+d}",
        "FAKETIME_DONT_RESET": "1",
    }


def idle_cost(argv, env, folder, seconds, quit_key):
    """CPU milliseconds and wakes per second of an idle run, and the peak
    resident memory, of a program in the pseudo-terminal."""
    term = Terminal(argv, env, folder, quit_key)
    try:
        if term.wait_for(lambda s: any(s.text(r).strip() for r in range(1, ROWS + 1)), 10) is None:
            return None
        time.sleep(2)  # past the start-up drawing
        cpu0, wakes0, t0 = term.cpu_seconds(), wakes(term.pid), time.monotonic()
        time.sleep(seconds)
        cpu1, wakes1, t1 = term.cpu_seconds(), wakes(term.pid), time.monotonic()
        return {
            "cpu_ms": 1000 * (cpu1 - cpu0) / (t1 - t0),
            "wakes": (wakes1 - wakes0) / (t1 - t0),
            "hwm_kb": peak_memory_kb(term.pid),
        }
    finally:
        term.stop()


def writes_per_frame(argv, env, folder, seconds, quit_key):
    """The program's write calls to the terminal per frame, under strace: a
    frame is what the program writes between two waits (a poll that does not
    return at once, or a sleep)."""
    strace = shutil.which("strace")
    if strace is None:
        return None
    log = os.path.join(folder, "writes.trace")
    calls = "write,writev,poll,ppoll,select,pselect6,nanosleep,clock_nanosleep,epoll_wait,epoll_pwait"
    traced = [strace, "-f", "-ttt", "-e", f"trace={calls}", "-o", log] + argv
    term = Terminal(traced, env, folder, quit_key)
    try:
        term.wait_for(lambda s: False, 2)
        time.sleep(seconds)
    finally:
        term.stop()
    with open(log) as f:
        lines = f.read().splitlines()
    first = next((float(line.split()[1]) for line in lines if re.match(r"\d+\s+\S+ writev?\(1,", line)), None)
    if first is None:
        return None
    frames = []
    writes = 0
    for line in lines:
        m = re.match(r"\d+\s+(\d+\.\d+) (\w+)\((.*)", line)
        if not m or float(m.group(1)) < first + 2:  # the idle part only
            continue
        call, arguments = m.group(2), m.group(3)
        if call in ("write", "writev") and arguments.startswith("1,"):
            writes += 1
        elif call in ("write", "writev") or (call == "poll" and ", 0) =" in arguments):
            continue  # another file, or a look at the keyboard that does not wait
        elif writes:
            frames.append(writes)
            writes = 0
    return sum(frames) / len(frames) if frames else None


def compare_with_peer(binary, folder, seconds):
    """The clock and a simple terminal clock side by side, each run the same
    way: in the same pseudo-terminal, at the same faked moment."""
    peer = shutil.which("tty-clock")
    if peer is None:
        print("  tty-clock is not installed (apt-get install tty-clock): no comparison")
        return True
    programs = {"astroclock": ([binary], b"\x1b"), "tty-clock -s -c": ([peer, "-s", "-c"], b"q")}
    print(f"  idle cost side by side, {seconds:.0f} s each "
          "(CPU ms per second of run, wakes per second, write calls per frame, peak memory)")
    for label, moment in MOMENTS.items():
        print(f"  {label}:")
        for name, (argv, quit_key) in programs.items():
            env = environment_at(folder, moment)
            cost = idle_cost(argv, env, folder, seconds, quit_key)
            writes = writes_per_frame(argv, env, folder, min(seconds, 5), quit_key)
            if cost is None:
                print(f"    {name:16} did not start")
                return False
            print(f"    {name:16} {cost['cpu_ms']:6.3f} ms/s  {cost['wakes']:5.2f} wakes/s  "
                  f"{writes if writes is not None else float('nan'):4.1f} writes/frame  "
                  f"VmHWM {cost['hwm_kb'] / 1024:.1f} MB")
    return True


def report(label, r):
    lat = r["latencies"]
    late_percent = 100 * r["late"] / max(1, r["samples"])
    print(f"  {label}:")
    print(f"    CPU             {r['cpu']:.3f} % of one core")
    print(f"    output          {r['bytes']:.0f} bytes/s")
    print(f"    shown second    late in {r['late']} of {r['samples']} samples ({late_percent:.2f} %)"
          + (f"  e.g. {'; '.join(r['late_examples'])}" if r["late_examples"] else ""))
    if lat:
        median = lat[len(lat) // 2] * 1000
        worst = lat[-1] * 1000
        print(f"    key to screen   median {median:.1f} ms, worst {worst:.1f} ms over {len(lat)} keys")
    ok = (r["cpu"] < 0.1 and r["bytes"] < 200 and late_percent < 1 and lat and lat[-1] < 0.020)
    print(f"    targets         {'met' if ok else 'NOT met'} (< 0.1 %, < 200 B/s, late < 1 %, key < 20 ms)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--keys", type=int, default=20)
    parser.add_argument("--shift", type=float, default=0,
                        help="pretend the true time is this many seconds later (to see the check bite)")
    parser.add_argument("--show", action="store_true", help="print the screen as read at the end of the idle run")
    parser.add_argument("--peer", action="store_true",
                        help="only the idle cost, side by side with tty-clock -s -c run the same way")
    args = parser.parse_args()
    if not os.path.exists(FAKETIME_LIBRARY):
        sys.exit(f"libfaketime is needed: {FAKETIME_LIBRARY}")
    random.seed()
    results = {}
    with tempfile.TemporaryDirectory(prefix="astroclock-measure-") as folder:
        binary = os.path.join(folder, "astroclock")
        shutil.copy2(args.binary, binary)
        print(f"{os.path.basename(args.binary)} in an {COLUMNS}x{ROWS} pseudo-terminal, "
              f"{args.seconds:.0f} s idle and {args.keys} key round trips per moment")
        if args.peer:
            return 0 if compare_with_peer(binary, folder, args.seconds) else 1
        for label, moment in MOMENTS.items():
            results[label] = measure(binary, folder, label, moment, args.seconds, args.keys, args.shift, args.show)
    return 0 if all(results.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
