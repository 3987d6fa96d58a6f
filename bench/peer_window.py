"""Window figures measured the same way for the game and for a peer program, from outside.

Used by bench/table --peers. Each program runs alone on the table's Xvfb (no window manager, so
its window sits at the display's top left). Input is injected with XTest and what the window
shows is read back from the server with XGetImage, so every program is timed by the same
clock, from the same injected event to the same pixels reaching the screen:

- press to changed frame: the pointer rests on a spot; a press goes in, and the spot's pixels
  are read back until they differ (the median of the presses, each after the picture settled);
- CPU per dragged frame: a press, then a pointer move every 1/60 s for some seconds along a
  path on which every move changes the picture, then a release; the process's CPU time (all its
  threads: the software renderer's too) over the moves, divided by the moves.
"""
import ctypes, os, pathlib, signal, statistics, subprocess, sys, time

TICK = os.sysconf("SC_CLK_TCK")


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """The display's pointer (XTest) and its pixels (XGetImage of the root window)."""
    Z_PIXMAP = 2

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage = None
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = None
        for _ in range(20):  # a server busy with a program's start may turn a client away
            self.dpy = self.x11.XOpenDisplay(display.encode())
            if self.dpy:
                break
            time.sleep(0.1)
        if not self.dpy:
            sys.exit(f"peers: cannot open the display {display}")
        self.dpy = ctypes.c_void_p(self.dpy)
        self.root = self.x11.XDefaultRootWindow(self.dpy)

    def pixels(self, x, y, w, h):
        image = self.x11.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, self.Z_PIXMAP)
        if not image:
            return b""
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * h)
        self.x11.XFree(image.contents.data)
        self.x11.XFree(image)
        return data

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        self.x11.XFlush(self.dpy)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1 if down else 0, 0)
        self.x11.XFlush(self.dpy)


def _cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


class Running:
    """A program started on the display, ended on leaving."""

    def __init__(self, command, env, settle=3.0):
        self.command, self.env, self.settle = command, env, settle

    def __enter__(self):
        self.proc = subprocess.Popen(self.command, env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        time.sleep(self.settle)
        if self.proc.poll() is not None:
            sys.exit(f"peers: {self.command[0]} ended at start (exit {self.proc.returncode})")
        return self

    def __exit__(self, *exc):
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def press_to_change_ms(screen, spot, presses=15, box=24, timeout=1.0, settle=0.8):
    """Milliseconds from an injected press at `spot` to the first changed pixels around it, one
    figure a press; the release follows the change, and the picture settles before the next."""
    x, y = spot
    area = (max(x - box, 0), max(y - box, 0), 2 * box, 2 * box)
    screen.move(x, y)
    time.sleep(settle)
    took = []
    for _ in range(presses):
        before = screen.pixels(*area)
        start = time.perf_counter()
        screen.button(True)
        seen = None
        while time.perf_counter() - start < timeout:
            if screen.pixels(*area) != before:
                seen = (time.perf_counter() - start) * 1000
                break
        screen.button(False)
        if seen is not None:
            took.append(seen)
        time.sleep(settle)
    return took


def cpu_per_dragged_frame_ms(screen, pid, path, seconds=4.0, rate=60):
    """Process CPU milliseconds a pointer move while `path` (a function of the move's number
    giving a point; its first point is where the press goes) is dragged at `rate` moves a
    second, and the number of moves."""
    screen.move(*path(0))
    time.sleep(0.3)
    screen.button(True)
    time.sleep(0.3)
    moves = int(seconds * rate)
    before = _cpu_seconds(pid)
    start = time.perf_counter()
    for i in range(1, moves + 1):
        screen.move(*path(i))
        wait = start + i / rate - time.perf_counter()
        if wait > 0:
            time.sleep(wait)
    used = _cpu_seconds(pid) - before
    screen.button(False)
    time.sleep(0.5)
    return 1000 * used / moves, moves


def find_colour_blob(screen, area, matches):
    """The centre of the pixels in `area` (x, y, w, h) whose (r, g, b) `matches` says yes to, of
    the first such pixel's row band: a vertex, a dot. None when there is none."""
    x0, y0, w, h = area
    data = screen.pixels(*area)
    stride = len(data) // h if h else 0
    hits = []
    for row in range(h):
        for col in range(w):
            b, g, r = data[row * stride + 4 * col:row * stride + 4 * col + 3]
            if matches(r, g, b):
                hits.append((col, row))
    if not hits:
        return None
    first_row = hits[0][1]
    first_col = hits[0][0]
    blob = [(c, r) for c, r in hits if r - first_row < 30 and abs(c - first_col) < 30]
    return (x0 + sum(c for c, _ in blob) / len(blob), y0 + sum(r for _, r in blob) / len(blob))


def median(values):
    return statistics.median(values) if values else float("nan")
