"""End-to-end test of a drill program in a real X server.

Starts Xvfb, runs build/varlum1, waits for its window, reads the title box's fill colour back
from the screen, quits with the "3" key through xdotool, then starts the program again and
closes it the way a window manager's close button does (WM_DELETE_WINDOW). Prints the plain
closing line "N passed, N failed" that CI reads.
"""
import os
import subprocess
import sys
import time

from Xlib import X, display, protocol

BUILD = sys.argv[1]
LOGICAL_W, LOGICAL_H = 1440, 900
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


def find_window(disp, pid, timeout=10):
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


def wait_exit(proc, seconds):
    try:
        return proc.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        return None


def run_program(disp_name):
    env = dict(os.environ, DISPLAY=disp_name)
    return subprocess.Popen([os.path.join(BUILD, "varlum1")], env=env)


def wait_drawn(disp, win, timeout=5):
    """Polls until the title box's fill (colour 10, bright red) shows inside (240,70)-(496,143)."""
    deadline = time.time() + timeout
    rgb = None
    while time.time() < deadline:
        x, y = logical_to_window(win, 250, 80)
        rgb = pixel(win, x, y)
        if rgb == (0xFF, 0x55, 0x55):
            return True, rgb
        time.sleep(0.05)
    return False, rgb


def main():
    xvfb, name, disp = start_xvfb()
    try:
        prog = run_program(name)
        win = find_window(disp, prog.pid)
        check("varlum1 maps its window", win is not None)
        if win is not None:
            ok, rgb = wait_drawn(disp, win)
            check("title box filled in colour 10", ok, f"rgb {rgb}")
            subprocess.run(["xdotool", "windowfocus", "--sync", str(win.id)], env=dict(os.environ, DISPLAY=name))
            subprocess.run(["xdotool", "key", "3"], env=dict(os.environ, DISPLAY=name))
        status = wait_exit(prog, 1.5)
        check("key 3 ends the program with status 0", status == 0, f"status {status}")

        prog = run_program(name)
        win = find_window(disp, prog.pid)
        check("varlum1 maps its window again", win is not None)
        if win is not None:
            wait_drawn(disp, win)
            protocols = disp.intern_atom("WM_PROTOCOLS")
            delete = disp.intern_atom("WM_DELETE_WINDOW")
            event = protocol.event.ClientMessage(window=win, client_type=protocols,
                                                 data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            win.send_event(event)
            disp.flush()
        status = wait_exit(prog, 3)
        check("closing the window ends the program with status 0", status == 0, f"status {status}")
    finally:
        disp.close()
        xvfb.terminate()
        xvfb.wait()
    passed = sum(results)
    failed = len(results) - passed
    print(f"e2e: {passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


main()
