"""End-to-end test of a drill program in a real X server.

Starts Xvfb and runs BUILD/varlum1 in it five times, and each of the five programs once:
1. reads the title box's fill colour back from the screen and quits with the "3" key;
2. shrinks the window, checks the picture is scaled into it, types a start number with a
   Delete in it (1, Delete, 7, Enter) through xdotool, checks the practice screen shows, and
   closes the window the way a window manager's close button does (WM_DELETE_WINDOW);
3. each program: title menu, practice from problem 1 (1, 1, Enter) until its question frame
   shows, then the window manager's close;
4. sends the window a drag-and-drop enter message whose source window does not exist, which
   makes the window ask that source for its types and meet an X error about it;
5. destroys the window from another X client;
6. kills the program's X connection (xdotool windowkill).
Runs 1 to 3 must end with status 0 and nothing on stderr (a sanitizer build reports there);
run 4 must go on after one line on stderr, answer the "3" key and end with status 0; runs 5
and 6 must end with status 1 and one line on stderr. A wait passes as soon as what it waits
for happens and gives up after GIVE_UP seconds, which leaves room for a sanitizer build on
a loaded machine. Prints the plain closing line "N passed, N failed" that CI reads.
"""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

BUILD = sys.argv[1]
LOGICAL_W, LOGICAL_H = 1440, 900
TITLE_BOX = (250, 80, (0xFF, 0x55, 0x55))      # the title menu's box, colour 10
PROBLEM_BOX = (440, 96, (0xAA, 0x00, 0x00))    # the practice screen's problem box, colour 2
QUESTION_FRAME = (56, 96, (0xAA, 0x00, 0x00))  # its left end, inside every problem's frame
PROGRAMS = ["varlum1", "varlum2", "kobrix1", "kobrix2", "tessup"]
GIVE_UP = 10                                   # seconds
results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("ok   " if ok else "FAIL ") + name + (f" ({detail})" if detail else ""), flush=True)


def free_display():
    for n in range(90, 140):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise SystemExit("no free X display number")


def start_xvfb():
    name = free_display()
    proc = subprocess.Popen(["Xvfb", name, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + 10
    while time.time() < deadline:
        try:
            return proc, name, display.Display(name)
        except Exception:
            time.sleep(0.1)
    proc.kill()
    raise SystemExit("Xvfb did not start")


def find_window(disp, pid, timeout=GIVE_UP):
    """The program's top-level window with content mapped (found by _NET_WM_PID)."""
    atom = disp.intern_atom("_NET_WM_PID")
    deadline = time.time() + timeout
    while time.time() < deadline:
        for w in disp.screen().root.query_tree().children:
            try:
                prop = w.get_full_property(atom, X.AnyPropertyType)
                if prop and prop.value[0] == pid and w.get_attributes().map_state == X.IsViewable:
                    return w
            except Exception:
                pass
        time.sleep(0.05)
    return None


def logical_to_window(win, x, y):
    """Where a logical pixel lands in the window: whole-number scale, letterboxed, centred."""
    g = win.get_geometry()
    scale = min(g.width / LOGICAL_W, g.height / LOGICAL_H)
    if scale >= 1:
        scale = int(scale)
    ox = (g.width - LOGICAL_W * scale) / 2
    oy = (g.height - LOGICAL_H * scale) / 2
    return int(ox + (x + 0.5) * scale), int(oy + (y + 0.5) * scale)


def pixel(win, x, y):
    img = win.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    b, g, r = img.data[0], img.data[1], img.data[2]
    return r, g, b


def wait_colour(win, spot, timeout=GIVE_UP):
    """Polls until the logical pixel (x, y) shows the colour; (ok, last colour seen)."""
    x, y, want = spot
    deadline = time.time() + timeout
    rgb = None
    while time.time() < deadline:
        rgb = pixel(win, *logical_to_window(win, x, y))
        if rgb == want:
            return True, rgb
        time.sleep(0.05)
    return False, rgb


class Program:
    """One run of a drill program (varlum1 unless named) with its stderr kept in a file."""

    def __init__(self, disp, disp_name, program="varlum1"):
        self.env = dict(os.environ, DISPLAY=disp_name)
        self.err = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([os.path.join(BUILD, program)], env=self.env,
                                     stderr=self.err)
        self.win = find_window(disp, self.proc.pid)
        check(f"{program} maps its window", self.win is not None)
        if self.win is not None:
            ok, rgb = wait_colour(self.win, TITLE_BOX)
            check("title box filled in colour 10", ok, f"rgb {rgb}")

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=False)

    def keys(self, *names):
        self.xdotool("windowfocus", "--sync", str(self.win.id))
        for name in names:
            self.xdotool("key", name)

    def wait_exit(self):
        """Exit status, or None when the program was still running after GIVE_UP seconds."""
        try:
            return self.proc.wait(timeout=GIVE_UP)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            return None

    def stderr_lines(self):
        self.err.seek(0)
        return self.err.read().decode(errors="replace").splitlines()

    def wait_stderr_line(self):
        """Polls until the program has written a whole line to stderr or has ended."""
        deadline = time.time() + GIVE_UP
        while time.time() < deadline and self.proc.poll() is None:
            self.err.seek(0)
            if b"\n" in self.err.read():
                return
            time.sleep(0.05)

    def still_running_after(self, seconds):
        try:
            self.proc.wait(timeout=seconds)
            return False
        except subprocess.TimeoutExpired:
            return True

    def check_clean_end(self, name, status):
        check(name, status == 0, f"status {status}")
        lines = self.stderr_lines()
        check("nothing on stderr", not lines, "\n".join(lines[:40]))

    def check_one_line_end(self, name, status, words):
        check(name, status == 1, f"status {status}")
        lines = self.stderr_lines()
        check("one line on stderr naming what happened",
              len(lines) == 1 and words in lines[0], "\n".join(lines[:40]))


def close_by_window_manager(disp, win):
    protocols = disp.intern_atom("WM_PROTOCOLS")
    delete = disp.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=win, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    win.send_event(event)
    disp.flush()


def quit_from_title_menu(disp, name):
    p = Program(disp, name)
    if p.win is not None:
        p.keys("3")
    p.check_clean_end("key 3 ends the program with status 0", p.wait_exit())


def shrink_type_and_close(disp, name):
    p = Program(disp, name)
    if p.win is not None:
        p.xdotool("windowsize", "--sync", str(p.win.id), "800", "500")
        g = p.win.get_geometry()
        ok, rgb = wait_colour(p.win, TITLE_BOX)
        ok = ok and (g.width, g.height) == (800, 500)
        check("the picture is scaled down into an 800 x 500 window", ok,
              f"{g.width} x {g.height}, rgb {rgb}")
        p.keys("1", "Delete", "7", "Return")
        ok, rgb = wait_colour(p.win, PROBLEM_BOX)
        check("1, Delete, 7, Enter starts a problem", ok, f"rgb {rgb}")
        close_by_window_manager(disp, p.win)
    p.check_clean_end("closing the window ends the program with status 0", p.wait_exit())


def first_problem_of_each_program(disp, name):
    """Every program starts, shows its title menu, starts practice at problem 1 and closes."""
    for program in PROGRAMS:
        p = Program(disp, name, program)
        if p.win is not None:
            p.keys("1", "1", "Return")
            ok, rgb = wait_colour(p.win, QUESTION_FRAME)
            check(f"{program}: 1, 1, Enter frames problem 1", ok, f"rgb {rgb}")
            close_by_window_manager(disp, p.win)
        p.check_clean_end(f"{program}: closing the window ends it with status 0", p.wait_exit())


def vanished_window_id(disp):
    """The id of a window that no longer exists: made by this client and destroyed."""
    w = disp.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    w.destroy()
    disp.sync()
    return w.id


def drag_from_a_vanished_window(disp, name):
    """An X error about another client's window is reported in one line; the program goes on."""
    p = Program(disp, name)
    gone = vanished_window_id(disp)
    if p.win is not None:
        aware = p.win.get_full_property(disp.intern_atom("XdndAware"), X.AnyPropertyType)
        check("the window takes drag-and-drop (XdndAware)", aware is not None)
        # Version 5, bit 0: the source has more than three types, to be read from its
        # XdndTypeList, so the window asks the vanished source for them.
        enter = protocol.event.ClientMessage(window=p.win, client_type=disp.intern_atom("XdndEnter"),
                                             data=(32, [gone, (5 << 24) | 1, 0, 0, 0]))
        p.win.send_event(enter)
        disp.sync()
        p.wait_stderr_line()
        going_on = p.still_running_after(0.5)
        check("the program goes on after the X error about the source", going_on,
              f"status {p.proc.poll()}")
        if going_on:
            p.keys("3")
    status = p.wait_exit()
    check("then key 3 ends it with status 0", status == 0, f"status {status}")
    lines = p.stderr_lines()
    check("one line on stderr naming the error and the source window",
          len(lines) == 1 and "BadWindow" in lines[0] and hex(gone) in lines[0],
          "\n".join(lines[:40]))


def destroy_from_outside(disp, name):
    p = Program(disp, name)
    if p.win is not None:
        p.win.destroy()
        disp.flush()
    p.check_one_line_end("a window destroyed by another client ends it with status 1",
                         p.wait_exit(), "destroyed")


def kill_connection(disp, name):
    p = Program(disp, name)
    if p.win is not None:
        p.xdotool("windowkill", str(p.win.id))
    p.check_one_line_end("a killed X connection ends it with status 1",
                         p.wait_exit(), "closed the connection")


def main():
    xvfb, name, disp = start_xvfb()
    try:
        quit_from_title_menu(disp, name)
        shrink_type_and_close(disp, name)
        first_problem_of_each_program(disp, name)
        drag_from_a_vanished_window(disp, name)
        destroy_from_outside(disp, name)
        kill_connection(disp, name)
    finally:
        disp.close()
        xvfb.terminate()
        xvfb.wait()
    passed = sum(results)
    failed = len(results) - passed
    print(f"e2e ({os.path.basename(BUILD)}): {passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


main()
