#!/usr/bin/env python3
"""A stop-watch over the screen: how long the running program takes to show its new picture
after one wheel notch (or a click), as a user with a stop-watch would see it.

It moves the pointer to X,Y of the X display ($DISPLAY), sends the wheel notch through the XTEST
extension, then reads a rectangle of the screen around the pointer as fast as the server answers
and notes when it last changed. The picture counts as settled when it stays the same for --quiet
seconds; the figure is the time from the event to the last change. Run the program under Xvfb
(no compositor, so what the server holds is what a user would see):

    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
      build/bin/galvwin /tmp/largest.gmd & sleep 8
      ... open the schematic (View > Schematic: alt+v, s) ...
      bench/screen_stopwatch.py --x 425 --y 430 --button 4 --repeat 6 --alternate'

Two things keep the figure honest:
- The rectangle is read as thin strips across it (--strips rows of --strip-height pixels, spread
  evenly from its top to its bottom), not whole: a read of a whole window takes 100 to 170 ms
  under Xvfb, longer than the paint it times, so that the last change was seen only a read later.
  A new picture after a wheel notch changes rows all over the drawing, which the strips see; a
  change of a few pixels between two strips would go unseen (give more strips for it).
- The rectangle must stay inside the drawing, clear of its edges: the toolkit's overlay scroll
  bars show at the right and bottom edges after a wheel notch and fade out over the next second,
  and a rectangle that takes them in times the fade, not the picture. The default rectangle is
  400 x 300 pixels around the pointer, for a pointer in the middle of the drawing; --box sets
  another one.

Prints, per step, the time and how many reads it took and how long a read took on average.
Needs only the X libraries (libX11, libXtst) through ctypes.
"""
import argparse
import ctypes
import ctypes.util
import hashlib
import statistics
import sys
import time

xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XDestroyImage = None  # a macro in Xlib; the image's own function is called below
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XFree.argtypes = [ctypes.c_void_p]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


class XImage(ctypes.Structure):
    # The head of Xlib's XImage, up to the data pointer and the line length.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def read_strip(display, root, x, y, w, h):
    image = xlib.XGetImage(display, root, x, y, w, h, ALL_PLANES, Z_PIXMAP)
    if not image:
        sys.exit("the screen could not be read")
    head = XImage.from_address(image)
    pixels = ctypes.string_at(head.data, head.bytes_per_line * head.height)
    xlib.XFree(head.data)
    xlib.XFree(image)
    return pixels


def strip_rows(box, strips, strip_height):
    """The top row of each strip: spread evenly from the box's top to its bottom."""
    x, y, w, h = box
    strip_height = min(strip_height, h)
    strips = max(1, min(strips, h // strip_height))
    if strips == 1:
        return [y + (h - strip_height) // 2], strip_height
    step = (h - strip_height) / (strips - 1)
    return [y + round(i * step) for i in range(strips)], strip_height


def snapshot(display, root, box, rows, strip_height):
    x, _, w, _ = box
    digest = hashlib.blake2b(digest_size=16)
    for top in rows:
        digest.update(read_strip(display, root, x, top, w, strip_height))
    return digest.digest()


def one_step(display, root, box, rows, strip_height, button, quiet):
    before = snapshot(display, root, box, rows, strip_height)
    start = time.perf_counter()
    xtst.XTestFakeButtonEvent(display, button, 1, 0)
    xtst.XTestFakeButtonEvent(display, button, 0, 0)
    xlib.XFlush(display)
    last_change = None
    current = before
    reads = 0
    while True:
        now_picture = snapshot(display, root, box, rows, strip_height)
        now = time.perf_counter()
        reads += 1
        if now_picture != current:
            current = now_picture
            last_change = now
        settled_since = last_change if last_change is not None else start
        if now - settled_since >= quiet:
            break
        if now - start > 30:
            sys.exit("the picture did not settle in 30 s")
    reading = (now - start) / reads
    if last_change is None:
        return None, reads, reading
    return last_change - start, reads, reading


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--x", type=int, required=True, help="pointer x on the screen")
    parser.add_argument("--y", type=int, required=True, help="pointer y on the screen")
    parser.add_argument("--button", type=int, default=4, help="4 wheel up, 5 wheel down")
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--alternate", action="store_true",
                        help="alternate the button with its opposite (4/5), to stay at one scale")
    parser.add_argument("--box", default="", help="x,y,w,h of the rectangle read (default: "
                        "400x300 around the pointer); keep it inside the drawing, clear of "
                        "the scroll bars at its edges")
    parser.add_argument("--strips", type=int, default=16,
                        help="thin strips read across the rectangle at each look")
    parser.add_argument("--strip-height", type=int, default=2, help="pixels of each strip")
    parser.add_argument("--quiet", type=float, default=1.0,
                        help="seconds without a change that count as settled")
    args = parser.parse_args()

    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    root = xlib.XDefaultRootWindow(display)
    if args.box:
        box = tuple(int(v) for v in args.box.split(","))
    else:
        box = (max(0, args.x - 200), max(0, args.y - 150), 400, 300)
    rows, strip_height = strip_rows(box, args.strips, args.strip_height)
    xtst.XTestFakeMotionEvent(display, -1, args.x, args.y, 0)
    xlib.XSync(display, 0)
    time.sleep(0.5)

    figures = []
    for i in range(args.repeat):
        button = args.button
        if args.alternate and i % 2 == 1:
            button = 5 if args.button == 4 else 4
        elapsed, reads, reading = one_step(display, root, box, rows, strip_height, button,
                                           args.quiet)
        if elapsed is None:
            print(f"step {i + 1}: the picture did not change ({reads} reads)")
            continue
        figures.append(elapsed)
        print(f"step {i + 1}: button {button}, settled after {elapsed * 1000:.0f} ms "
              f"({reads} reads of the screen, {reading * 1000:.1f} ms a read)")
    if figures:
        print(f"median {statistics.median(figures) * 1000:.0f} ms, "
              f"max {max(figures) * 1000:.0f} ms over {len(figures)} steps")


if __name__ == "__main__":
    main()
