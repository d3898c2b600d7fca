#!/usr/bin/env python3
"""Draws the tool-bar button images (16 x 16) and the program's icon (48 x 48) and writes them
as XPM pictures into resources/button_images.cpp (the icon also into resources/galvwin.xpm).
Run it from the checkout after changing a picture here:

    python3 resources/tools/draw_button_images.py

Each picture is drawn with a few primitives on a transparent canvas; the table at the end says
which commands show which picture."""
import os

W = H = 16
PALETTE = {
    '.': 'None', 'k': '#000000', 'd': '#404040', 'g': '#808080', 'l': '#C0C0C0', 'w': '#FFFFFF',
    'r': '#D02020', 'R': '#FF8080', 'o': '#F08000', 'y': '#F0D000', 'Y': '#FFF4A0',
    'G': '#20A020', 'e': '#A0E0A0', 'b': '#2060D0', 'B': '#A0C0F0', 'n': '#102060',
    'c': '#00A0A0', 'p': '#8030A0', 't': '#008080', 'm': '#A06020',
}

FONT = {  # 3 x 5 letters
    'A': ['.#.', '#.#', '###', '#.#', '#.#'], 'B': ['##.', '#.#', '##.', '#.#', '##.'],
    'C': ['.##', '#..', '#..', '#..', '.##'], 'D': ['##.', '#.#', '#.#', '#.#', '##.'],
    'E': ['###', '#..', '##.', '#..', '###'], 'F': ['###', '#..', '##.', '#..', '#..'],
    'I': ['###', '.#.', '.#.', '.#.', '###'], 'J': ['..#', '..#', '..#', '#.#', '.#.'],
    'L': ['#..', '#..', '#..', '#..', '###'], 'M': ['#.#', '###', '###', '#.#', '#.#'],
    'P': ['##.', '#.#', '##.', '#..', '#..'],
    'Q': ['.#.', '#.#', '#.#', '###', '.##'], 'R': ['##.', '#.#', '##.', '#.#', '#.#'],
    'S': ['.##', '#..', '.#.', '..#', '##.'], 'T': ['###', '.#.', '.#.', '.#.', '.#.'],
    'U': ['#.#', '#.#', '#.#', '#.#', '###'], 'X': ['#.#', '#.#', '.#.', '#.#', '#.#'], '1': ['.#.', '##.', '.#.', '.#.', '###'],
    '2': ['##.', '..#', '.#.', '#..', '###'], '3': ['##.', '..#', '.#.', '..#', '##.'],
    '?': ['##.', '..#', '.#.', '...', '.#.'], 'i': ['.#.', '...', '##.', '.#.', '###'],
}


class Canvas:
    def __init__(self, w=W, h=H):
        self.w, self.h = w, h
        self.px = [['.'] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, fill=None, edge=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                on_edge = x in (x0, x1) or y in (y0, y1)
                if on_edge and edge:
                    self.set(x, y, edge)
                elif fill:
                    self.set(x, y, fill)

    def line(self, x0, y0, x1, y1, c, dashed=False):
        n = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(n + 1):
            if dashed and i % 2:
                continue
            x = x0 + round((x1 - x0) * i / n) if n else x0
            y = y0 + round((y1 - y0) * i / n) if n else y0
            self.set(x, y, c)

    def disc(self, cx, cy, r, fill, edge=None):
        for y in range(self.h):
            for x in range(self.w):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d <= r + 0.3:
                    self.set(x, y, edge if edge and d > r - 0.9 else fill)

    def ring(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if r - 0.6 <= d <= r + 0.5:
                    self.set(x, y, c)

    def text(self, x, y, s, c):
        for ch in s:
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == '#':
                        self.set(x + col, y + row, c)
            x += 4

    def poly(self, points, c):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, c)

    def fill_rows(self, rows, c):
        for y, (x0, x1) in rows.items():
            for x in range(x0, x1 + 1):
                self.set(x, y, c)


# ---- reusable parts -------------------------------------------------------------------------
def page(cv, x0=3, y0=1, x1=12, y1=14):
    cv.rect(x0, y0, x1, y1, 'w', 'd')
    for i in range(4):  # the folded corner
        for j in range(4 - i):
            cv.set(x1 - j, y0 + i, '.')
    cv.line(x1 - 4, y0, x1, y0 + 4, 'd')
    cv.line(x1 - 4, y0, x1 - 4, y0 + 4, 'd')
    cv.line(x1 - 4, y0 + 4, x1, y0 + 4, 'd')


def grid(cv, x0=1, y0=2, x1=12, y1=12):
    cv.rect(x0, y0, x1, y1, 'w', 'g')
    cv.rect(x0 + 1, y0 + 1, x1 - 1, y0 + 2, 'B')
    for y in range(y0 + 5, y1, 3):
        cv.line(x0 + 1, y, x1 - 1, y, 'l')
    for x in range(x0 + 4, x1, 4):
        cv.line(x, y0 + 3, x, y1 - 1, 'l')


def plus(cv, cx, cy, c='G'):
    cv.rect(cx - 3, cy - 1, cx + 3, cy + 1, c)
    cv.rect(cx - 1, cy - 3, cx + 1, cy + 3, c)


def minus(cv, cx, cy, c='r'):
    cv.rect(cx - 3, cy - 1, cx + 3, cy + 1, c)


def cross(cv, cx, cy, r=3, c='r'):
    for d in range(-r, r + 1):
        for w in (0, 1):
            cv.set(cx + d + w, cy + d, c)
            cv.set(cx + d + w, cy - d, c)


def pencil(cv):
    for i in range(9):
        x, y = 4 + i, 12 - i
        cv.set(x, y, 'y')
        cv.set(x + 1, y, 'o')
        cv.set(x, y - 1, 'o')
    cv.set(3, 13, 'k')
    cv.set(4, 13, 'd')
    cv.set(3, 12, 'd')
    cv.rect(12, 2, 13, 3, 'R')


def magnifier(cv, cx=6, cy=6, r=4):
    cv.disc(cx, cy, r, 'Y', 'd')
    for i in range(5):
        cv.set(cx + 3 + i, cy + 3 + i, 'm')
        cv.set(cx + 4 + i, cy + 3 + i, 'm')


def tile(cv, letters, color):
    cv.rect(0, 2, 15, 13, color, 'd')
    cv.text(8 - 2 * len(letters), 5, letters, 'w')


def dot(cv, cx, cy, c='k'):
    cv.disc(cx, cy, 1.6, c)


def layers(cv, colors):
    for i, c in enumerate(colors):
        y = 3 + 4 * i
        cv.fill_rows({y: (6, 9), y + 1: (3, 12), y + 2: (6, 9)}, c)
        cv.set(2, y + 1, 'd')
        cv.set(13, y + 1, 'd')


def cube(cv, parallel):
    f = (2, 6, 9, 13)   # front face
    b = (6, 2, 13, 9) if parallel else (7, 3, 12, 8)
    cv.rect(*f, None, 'b')
    cv.rect(*b, None, 'B')
    for (x0, y0), (x1, y1) in [((f[0], f[1]), (b[0], b[1])), ((f[2], f[1]), (b[2], b[1])),
                               ((f[0], f[3]), (b[0], b[3])), ((f[2], f[3]), (b[2], b[3]))]:
        cv.line(x0, y0, x1, y1, 'b')


def arc_arrow(cv, left):
    def fx(x):
        return x if left else 15 - x
    pts = [(11, 13), (13, 11), (13, 8), (11, 5), (6, 5)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        cv.line(fx(x0), y0, fx(x1), y1, 'b')
        cv.line(fx(x0), y0 + 1, fx(x1), y1 + 1, 'b')
    for i in range(4):  # the arrow head, its tip pointing back
        cv.line(fx(2 + i), 5 - i, fx(2 + i), 6 + i, 'b')


# ---- the pictures ---------------------------------------------------------------------------
def new(cv):
    page(cv)
    cv.set(12, 10, 'y'); cv.set(11, 11, 'y'); cv.set(13, 11, 'y'); cv.set(12, 12, 'y')


def open_(cv):
    cv.rect(1, 3, 6, 5, 'y', 'm')
    cv.rect(1, 5, 14, 13, 'y', 'm')
    cv.line(2, 6, 13, 6, 'Y')


def save(cv):
    cv.rect(1, 1, 14, 14, 'b', 'n')
    cv.rect(4, 2, 11, 7, 'w')
    cv.rect(5, 10, 10, 14, 'l', 'g')
    cv.rect(8, 11, 9, 13, 'n')


def print_(cv):
    cv.rect(4, 1, 11, 6, 'w', 'd')
    cv.rect(1, 6, 14, 11, 'l', 'd')
    cv.rect(4, 10, 11, 14, 'w', 'd')
    cv.set(12, 8, 'G')


def run_fill(cv):
    for x in range(4, 15):
        half = round((14 - x) * 5.5 / 10)
        cv.line(x, 7 - half, x, 8 + half, 'G')
    cv.poly([(4, 2), (14, 7)], 'd')
    cv.poly([(14, 8), (4, 13), (4, 2)], 'd')


def recalc(cv):
    # A resistor's zigzag under a turning arrow: the resistances worked out again.
    pts = [(0, 11), (3, 11), (4, 9), (6, 13), (8, 9), (10, 13), (12, 9), (13, 11), (15, 11)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        cv.line(x0, y0, x1, y1, 'd')
    arc = [(3, 6), (4, 3), (5, 2), (10, 2), (11, 3), (11, 5)]
    for (x0, y0), (x1, y1) in zip(arc, arc[1:]):
        cv.line(x0, y0, x1, y1, 'G')
    for i in range(3):  # the arrow head, pointing down
        cv.line(11 - 2 + i, 5 + i, 11 + 2 - i, 5 + i, 'G')


def about(cv):
    cv.disc(7.5, 7.5, 6.5, 'b', 'n')
    cv.text(6, 5, '?', 'w')
    cv.text(7, 5, '?', 'w')


def undo(cv):
    arc_arrow(cv, True)


def redo(cv):
    arc_arrow(cv, False)


def find(cv):
    magnifier(cv)


def view_tile(letters, color):
    return lambda cv: tile(cv, letters, color)


def schematic(cv):
    cv.rect(0, 1, 15, 14, 'w', 'g')
    cv.poly([(3, 11), (6, 4), (12, 6), (11, 12), (3, 11)], 'b')
    cv.line(6, 4, 11, 12, 'b')
    for x, y in [(3, 11), (6, 4), (12, 6), (11, 12)]:
        dot(cv, x, y, 'r')


def cube_persp(cv):
    cube(cv, False)


def cube_par(cv):
    cube(cv, True)


def row_add(cv):
    grid(cv)
    plus(cv, 12, 12)


def row_insert(cv):
    grid(cv)
    cv.line(9, 12, 15, 12, 'b')
    cv.line(9, 11, 15, 11, 'b')
    for i in range(3):
        cv.line(12 + i, 9 + i, 12 + i, 14 - i, 'b')


def row_delete(cv):
    grid(cv)
    cross(cv, 11, 11)


def record_edit(cv):
    page(cv, 1, 1, 10, 14)
    pencil(cv)


def fan(cv):
    cv.ring(7.5, 7.5, 6.5, 'd')
    cv.disc(7.5, 7.5, 1.5, 'k')
    for (x, y) in [(7, 2), (13, 7), (8, 13), (2, 8)]:
        cv.line(7, 7, x, y, 'b')
        cv.line(8, 8, x + 1 if x < 8 else x, y + 1 if y < 8 else y, 'b')


def fan_curve(cv):
    cv.line(2, 1, 2, 14, 'd')
    cv.line(2, 14, 14, 14, 'd')
    cv.poly([(3, 3), (7, 4), (10, 6), (12, 9), (13, 12)], 'r')
    cv.poly([(3, 4), (7, 5), (10, 7), (12, 10), (13, 13)], 'r')


def find_branch(cv):
    cv.line(9, 14, 15, 8, 'b')
    magnifier(cv)


def find_junction(cv):
    magnifier(cv)
    dot(cv, 6, 6, 'r')


def flask(cv):
    cv.rect(6, 1, 9, 5, 'w', 'd')
    cv.fill_rows({y: (6 - (y - 5), 9 + (y - 5)) for y in range(6, 14)}, 'e')
    cv.poly([(6, 5), (1, 13), (14, 13), (9, 5)], 'd')
    cv.set(6, 10, 'G'); cv.set(9, 11, 'G')


def flame(cv):
    rows = {2: (7, 7), 3: (7, 8), 4: (6, 8), 5: (6, 9), 6: (5, 9), 7: (4, 10), 8: (4, 11),
            9: (3, 11), 10: (3, 12), 11: (3, 12), 12: (4, 11), 13: (5, 10)}
    cv.fill_rows(rows, 'r')
    cv.fill_rows({8: (7, 8), 9: (6, 9), 10: (6, 9), 11: (6, 10), 12: (7, 9)}, 'o')
    cv.fill_rows({10: (7, 8), 11: (7, 8)}, 'y')


def select_arrow(cv):
    for i in range(9):
        cv.line(3, 2 + i, 3 + i, 2 + i, 'w')
        cv.set(3, 2 + i, 'k')
        cv.set(3 + i, 2 + i, 'k')
    cv.line(3, 11, 6, 10, 'k')
    cv.line(6, 10, 8, 14, 'k')
    cv.line(9, 14, 7, 10, 'k')
    cv.line(7, 10, 11, 10, 'k')


def add_junction(cv):
    cv.disc(6, 6, 3, 'k')
    plus(cv, 12, 12)


def add_branch(cv):
    cv.line(2, 10, 10, 2, 'b')
    cv.line(3, 10, 10, 3, 'b')
    dot(cv, 2, 10)
    dot(cv, 10, 2)
    plus(cv, 12, 12)


def add_label(cv):
    for dx in (0, 1):
        cv.line(1 + dx, 12, 5 + dx, 1, 'k')
        cv.line(5 + dx, 1, 9 + dx, 12, 'k')
    cv.line(3, 8, 8, 8, 'k')
    plus(cv, 12, 12)


def zoom_window(cv):
    cv.rect(1, 1, 11, 9, None, 'd')
    for x in range(1, 12, 2):
        cv.set(x, 1, '.'); cv.set(x, 9, '.')
    magnifier(cv, 8, 8, 3)


def delete_mark(cv):
    cross(cv, 7, 7, 5)


def join(cv):
    dot(cv, 3, 12)
    dot(cv, 12, 3)
    cv.line(3, 12, 12, 3, 'g', dashed=True)
    cv.rect(10, 10, 14, 14, 'G')


def rotate(cv):
    cv.ring(7.5, 7.5, 5.5, 'b')
    for x in range(9, 16):
        for y in range(0, 7):
            if x - 9 > y:
                cv.set(x, y, '.')
    cv.fill_rows({1: (10, 14), 2: (11, 14), 3: (12, 14), 4: (13, 14)}, 'b')


def zoom_in(cv):
    magnifier(cv)
    cv.line(4, 6, 8, 6, 'k')
    cv.line(6, 4, 6, 8, 'k')


def zoom_out(cv):
    magnifier(cv)
    cv.line(4, 6, 8, 6, 'k')


def zoom_all(cv):
    magnifier(cv)
    cv.text(5, 4, '1', 'k')


def zoom_previous(cv):
    magnifier(cv)
    cv.line(4, 6, 8, 6, 'b')
    cv.line(5, 5, 5, 7, 'b')


def junction_numbers(cv):
    dot(cv, 3, 12)
    cv.text(5, 2, '12', 'k')


def junction_nodes(cv):
    cv.poly([(2, 12), (7, 4), (13, 10)], 'g')
    for x, y in [(2, 12), (7, 4), (13, 10)]:
        cv.disc(x, y, 2, 'r', 'k')


def rel_pressure(cv):
    cv.ring(7.5, 8.5, 6, 'd')
    cv.line(8, 9, 11, 5, 'r')
    cv.text(3, 9, 'P', 'b')


def labels(cv):
    cv.rect(1, 3, 14, 12, 'Y', 'd')
    cv.text(2, 5, 'A', 'k')
    cv.text(6, 5, 'B', 'k')
    cv.text(10, 5, 'C', 'k')


def animation(cv):
    rotate(cv)
    cv.fill_rows({6: (6, 6), 7: (6, 7), 8: (6, 8), 9: (6, 7), 10: (6, 6)}, 'G')


def label_fading(cv):
    cv.text(1, 5, 'A', 'k')
    cv.text(6, 5, 'A', 'g')
    cv.text(11, 5, 'A', 'l')


def group_layers(colors):
    return lambda cv: layers(cv, colors)


def groups(cv):
    layers(cv, ['b', 'B', 'b'])
    cv.rect(11, 10, 15, 15, 'w', 'd')
    cv.line(12, 12, 14, 12, 'd')
    cv.line(12, 14, 14, 14, 'd')


PICTURES = [
    ('New', new, ['ID_FILE_NEW']),
    ('Open', open_, ['ID_FILE_OPEN']),
    ('Save', save, ['ID_FILE_SAVE']),
    ('Print', print_, ['ID_FILE_PRINT']),
    ('Run', run_fill, ['ID_EXECUTE_SIMULATION']),
    ('Recalc', recalc, ['ID_RECALC_RESISTANCES']),
    ('Undo', undo, ['ID_EDIT_UNDO']),
    ('Redo', redo, ['ID_EDIT_REDO']),
    ('About', about, ['ID_APP_ABOUT']),
    ('Find', find, ['ID_EDIT_FIND']),
    ('ViewModel', view_tile('MI', 'n'), ['ID_VIEW_MODEL_INFORMATION']),
    ('ViewBranchInput', view_tile('BI', 'b'), ['ID_VIEW_BRANCH_INPUT']),
    ('ViewJunctions', view_tile('JU', 'G'), ['ID_VIEW_JUNCTION_DATA']),
    ('ViewFanInput', view_tile('FI', 'o'), ['ID_VIEW_FAN_INPUT']),
    ('ViewFixedQ', view_tile('FQ', 'p'), ['ID_VIEW_FIXED_QUANTITIES']),
    ('ViewBranchResults', view_tile('BR', 't'), ['ID_VIEW_BRANCH_RESULTS']),
    ('ViewFanResults', view_tile('FR', 'm'), ['ID_VIEW_FAN_RESULTS']),
    ('ViewSchematic', schematic, ['ID_VIEW_SCHEMATIC']),
    ('View3D', cube_persp, ['ID_VIEW_3D', 'ID_VISUAL_PERSPECTIVE']),
    ('RowAdd', row_add, ['ID_ADD_BRANCH', 'ID_ADD_JUNCTION', 'ID_ADD_FAN', 'ID_ADD_FIXEDQ',
                         'ID_ADD_TEMPLATE', 'ID_FAN_CURVE_ADD', 'ID_SORVA_CONTAMINANT_ADD']),
    ('RowInsert', row_insert, ['ID_INSERT_BRANCHES']),
    ('RowDelete', row_delete, ['ID_DELETE_BRANCHES', 'ID_DELETE_JUNCTIONS', 'ID_DELETE_FANS',
                               'ID_DELETE_FIXEDQ', 'ID_DELETE_TEMPLATES', 'ID_FAN_CURVE_DELETE',
                               'ID_SORVA_CONTAMINANT_DELETE']),
    ('RecordEdit', record_edit, ['ID_EDIT_BRANCH_DATA', 'ID_EDIT_FAN_DATA', 'ID_EDIT_FIXEDQ',
                                 'ID_SORVA_CONTAMINANT_EDIT', 'ID_EDIT_TEMPLATE_DATA',
                                 'ID_FAN_CURVE_EDIT', 'ID_MODE_EDIT']),
    ('Fan', fan, ['ID_FAN_OR_FIXEDQ', 'ID_MODE_FAN_FIXEDQ']),
    ('FanCurve', fan_curve, ['ID_EDIT_FAN_CURVES']),
    ('FindBranch', find_branch, ['ID_FIND_BRANCH']),
    ('FindJunction', find_junction, ['ID_FIND_JUNCTION']),
    ('Contaminants', flask, ['ID_CALCULATE_CONTAMINANTS']),
    ('Fire', flame, ['ID_SORVA_RUN']),
    ('Select', select_arrow, ['ID_MODE_SELECT']),
    ('AddJunction', add_junction, ['ID_MODE_ADD_JUNCTION']),
    ('AddBranch', add_branch, ['ID_MODE_ADD_BRANCH']),
    ('AddLabel', add_label, ['ID_MODE_ADD_LABEL']),
    ('ZoomWindow', zoom_window, ['ID_MODE_ZOOM_WINDOW', 'ID_ZOOM_WINDOW']),
    ('Delete', delete_mark, ['ID_MODE_DELETE']),
    ('Join', join, ['ID_MODE_JOIN']),
    ('Rotate', rotate, ['ID_MODE_ROTATE']),
    ('ZoomIn', zoom_in, ['ID_ZOOM_IN_DRAWING']),
    ('ZoomOut', zoom_out, ['ID_ZOOM_OUT_DRAWING']),
    ('ZoomAll', zoom_all, ['ID_ZOOM_RESET']),
    ('ZoomPrevious', zoom_previous, ['ID_ZOOM_PREVIOUS']),
    ('JunctionNumbers', junction_numbers, ['ID_SHOW_JUNCTION_NUMBERS']),
    ('JunctionNodes', junction_nodes, ['ID_SHOW_JUNCTION_NODES']),
    ('RelPressure', rel_pressure, ['ID_SHOW_REL_PRESSURES']),
    ('Labels', labels, ['ID_DISPLAY_LABELS']),
    ('Animation', animation, ['ID_TOGGLE_ANIMATION']),
    ('LabelFading', label_fading, ['ID_TOGGLE_LABEL_FADING']),
    ('AxisPlan', view_tile('PL', 'g'), ['ID_AXIS_PLAN', 'ID_VISUAL_AXIS_PLAN']),
    ('AxisLong', view_tile('LS', 'g'), ['ID_AXIS_LONG', 'ID_VISUAL_AXIS_LONG']),
    ('AxisCross', view_tile('CS', 'g'), ['ID_AXIS_CROSS', 'ID_VISUAL_AXIS_CROSS']),
    ('Mode3D', view_tile('3D', 'g'), ['ID_TOGGLE_3D_MODE']),
    ('Parallel', cube_par, ['ID_VISUAL_PARALLEL']),
    ('GroupAll', group_layers(['b', 'b', 'b']), ['ID_GROUP_MODE_ALL', 'ID_VISUAL_GROUP_MODE_ALL']),
    ('GroupStatus', group_layers(['b', 'l', 'b']),
     ['ID_GROUP_MODE_STATUS', 'ID_VISUAL_GROUP_MODE_STATUS']),
    ('GroupActive', group_layers(['l', 'b', 'l']),
     ['ID_GROUP_MODE_ACTIVE', 'ID_VISUAL_GROUP_MODE_ACTIVE']),
    ('Groups', groups, ['ID_GROUPS']),
]


def program_icon():
    """The program's icon, 48 x 48: a network of airways on a dark tile."""
    cv = Canvas(48, 48)
    cv.rect(1, 1, 46, 46, 'n', 'd')
    for x0, y0 in [(1, 1), (46, 1), (1, 46), (46, 46)]:  # rounded corners
        cv.set(x0, y0, '.')
    nodes = [(9, 36), (17, 12), (33, 10), (39, 30), (24, 26), (13, 24)]
    for a, b in [(0, 5), (5, 1), (1, 2), (2, 3), (3, 4), (4, 5), (4, 1), (3, 0)]:
        (x0, y0), (x1, y1) = nodes[a], nodes[b]
        for d in (0, 1):
            cv.line(x0 + d, y0, x1 + d, y1, 'B')
    for x, y in nodes:
        cv.disc(x, y, 3, 'r', 'w')
    cv.ring(24, 26, 7, 'y')  # a fan on the middle junction
    return cv


def xpm(name, cv):
    used = sorted({c for row in cv.px for c in row})
    lines = ['"%d %d %d 1",' % (cv.w, cv.h, len(used))]
    lines += ['"%s c %s",' % (c, PALETTE[c]) for c in used]
    lines += ['"%s",' % ''.join(row) for row in cv.px]
    lines[-1] = lines[-1].rstrip(',')
    return 'const char* const k%s[] = {\n    %s};\n' % (name, '\n    '.join(lines))


def main():
    out = ['// Tool-bar button images, 16 x 16. Generated by resources/tools/draw_button_images.py:',
           '// change the pictures there and run it again.',
           '// clang-format off',
           '#include "resources/menu_builder.h"', '', 'namespace galvres {', 'namespace {', '']
    for name, draw, _ in PICTURES:
        cv = Canvas()
        draw(cv)
        out.append(xpm(name, cv))
    icon = program_icon()
    out.append('// The program\'s icon: the main frame\'s, the about box\'s and the desktop\'s.')
    out.append(xpm('ProgramIcon', icon))
    for name, _, ids in PICTURES:
        out.append('const BitmapEntry k%sEntry({%s}, k%s);' % (name, ', '.join(ids), name))
    out.append('const BitmapEntry kProgramIconEntry(IDR_MAINFRAME, kProgramIcon);')
    out += ['', '}  // namespace', '}  // namespace galvres', '']
    here = os.path.dirname(__file__)
    with open(os.path.join(here, '..', 'button_images.cpp'), 'w') as f:
        f.write('\n'.join(out))
    # The same icon as a file, for the desktop's menus and file manager.
    with open(os.path.join(here, '..', 'galvwin.xpm'), 'w') as f:
        f.write('/* XPM */\nstatic ' + xpm('galvwin', icon).replace('const char* const kgalvwin[]', 'const char* galvwin[]'))


if __name__ == '__main__':
    main()
