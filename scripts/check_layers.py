#!/usr/bin/env python3
"""The include check of the layers: reads the layer table (cmake/layers.txt) and every source and
header of the program's folders, and fails, naming file and line, on

  (a) an include of a header whose layer the including file's layer may not use (one that runs
      back up, or sideways to a layer the table does not name),
  (b) a window-system header (wx, OpenGL, GTK, GDK, X11) included by a file of a layer that is not
      a windows layer,
  (c) a folder that holds a source or header but has no entry in the table,
  (d) a circle of includes between folders.

Includes are root-relative ("document/galvwin_doc.h"); an include of a header that moved names
its new place, from the record of moves (cmake/moved_headers.txt: "old new" a line). Folders the
table marks "outside" (tests, benchmarks) are not read, nor hidden folders and build folders
(those holding a CMakeCache.txt).

Usage: check_layers.py [--root DIR] [--table FILE]
Cases: tests/layers/check_layers_test.py.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.c')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
WINDOW_SYSTEM = re.compile(r'^(wx|GL|gtk|gdk|glib|X11|EGL|epoxy)/')


class Table:
    """The layer table: layers in order with what each uses, folders with their layer."""

    def __init__(self, path):
        self.path = path
        self.layers = {}  # name -> {'windows': bool, 'uses': [names], 'line': n}
        self.order = []
        self.folders = {}  # folder -> layer
        self.outside = []
        self.errors = []
        self._read()
        self.allowed = {name: self._closure(name) for name in self.order}

    def _error(self, line, text):
        self.errors.append(f'{self.path}:{line}: {text}')

    def _read(self):
        with open(self.path, encoding='utf-8') as table:
            for number, raw in enumerate(table, 1):
                words = raw.split('#', 1)[0].split()
                if not words:
                    continue
                kind, args = words[0], words[1:]
                if kind == 'layer' and args:
                    self._read_layer(number, args)
                elif kind == 'folder' and len(args) == 2:
                    folder, layer = args[0].strip('/'), args[1]
                    if layer not in self.layers:
                        self._error(number, f'folder {folder}: no layer "{layer}" declared above')
                    elif folder in self.folders:
                        self._error(number, f'folder {folder} is placed twice')
                    else:
                        self.folders[folder] = layer
                elif kind == 'outside' and len(args) == 1:
                    self.outside.append(args[0].strip('/'))
                else:
                    self._error(number, f'cannot read "{raw.strip()}"')

    def _read_layer(self, number, args):
        name, flags = args[0], args[1:]
        layer = {'windows': False, 'headers': False, 'uses': [], 'line': number}
        if 'uses' in flags:
            at = flags.index('uses')
            layer['uses'] = flags[at + 1:]
            flags = flags[:at]
        for flag in flags:
            if flag in ('windows', 'headers'):
                layer[flag] = True
            else:
                self._error(number, f'layer {name}: unknown word "{flag}"')
        if name in self.layers:
            self._error(number, f'layer {name} is declared twice')
            return
        for used in layer['uses']:
            if used not in self.layers:
                self._error(number, f'layer {name} uses "{used}", which is not declared above it')
        layer['uses'] = [used for used in layer['uses'] if used in self.layers]
        self.layers[name] = layer
        self.order.append(name)

    def _closure(self, name):
        seen, todo = set(), list(self.layers[name]['uses'])
        while todo:
            layer = todo.pop()
            if layer not in seen:
                seen.add(layer)
                todo.extend(self.layers[layer]['uses'])
        return seen

    def may_use(self, layer, other):
        return layer == other or other in self.allowed.get(layer, set())


def source_files(root, table):
    """Every source and header under root outside the excluded folders, as root-relative paths."""
    outside = set(table.outside)
    for folder, dirs, files in os.walk(root):
        relative = os.path.relpath(folder, root).replace(os.sep, '/')
        relative = '' if relative == '.' else relative
        kept = []
        for name in sorted(dirs):
            path = f'{relative}/{name}' if relative else name
            full = os.path.join(folder, name)
            if (name.startswith('.') or path in outside or os.path.islink(full) or
                    os.path.exists(os.path.join(full, 'CMakeCache.txt'))):
                continue
            kept.append(name)
        dirs[:] = kept
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield f'{relative}/{name}' if relative else name


def includes_of(root, path):
    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as source:
        for number, line in enumerate(source, 1):
            found = INCLUDE.match(line)
            if found:
                yield number, found.group(1) == '"', found.group(2)


def find_circle(edges, members):
    """One circle through the strongly connected folders members, as a list of folders."""
    start = min(members)
    paths = {start: [start]}
    todo = [start]
    while todo:
        folder = todo.pop(0)
        for target in sorted(edges.get(folder, {})):
            if target == start:
                return paths[folder] + [start]
            if target in members and target not in paths:
                paths[target] = paths[folder] + [target]
                todo.append(target)
    return [start]


def strongly_connected(edges):
    """The folder groups that reach each other (Tarjan's algorithm), larger than one folder."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in edges.get(node, {}):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(group)

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def moved_headers(root):
    """Where each moved header went (old path -> new path), from the record of moves."""
    moves = {}
    path = os.path.join(root, 'cmake', 'moved_headers.txt')
    if os.path.isfile(path):
        with open(path, encoding='utf-8') as record:
            for line in record:
                words = line.split()
                if len(words) == 2:
                    moves[words[0]] = words[1]
    return moves


def new_place(moves, header):
    """The header's place now, following its moves; None when it never moved."""
    seen = set()
    while header in moves and header not in seen:
        seen.add(header)
        header = moves[header]
    return header if seen else None


def check(root, table):
    errors = list(table.errors)
    moves = moved_headers(root)
    unplaced = {}
    edges = {}  # folder -> {folder: 'file:line'}
    files = includes = 0
    for path in source_files(root, table):
        files += 1
        folder = os.path.dirname(path)
        layer = table.folders.get(folder)
        if layer is None:
            unplaced.setdefault(folder, path)
        for number, quoted, header in includes_of(root, path):
            includes += 1
            where = f'{path}:{number}'
            if not quoted:
                if WINDOW_SYSTEM.match(header) and layer and not table.layers[layer]['windows']:
                    errors.append(f'{where}: <{header}> is a window-system header, and layer '
                                  f'{layer} is not a windows layer')
                continue
            if not os.path.isfile(os.path.join(root, header)):
                moved = new_place(moves, header)
                if moved is not None:
                    errors.append(f'{where}: "{header}" names no file of the tree: it moved to '
                                  f'"{moved}"')
                else:
                    errors.append(f'{where}: "{header}" names no file of the tree (includes are '
                                  f'written from the root)')
                continue
            target_folder = os.path.dirname(header)
            if target_folder != folder:
                edges.setdefault(folder, {}).setdefault(target_folder, where)
            target = table.folders.get(target_folder)
            if layer is None or target is None:
                continue
            if not table.may_use(layer, target):
                allowed = ', '.join(sorted(table.allowed[layer])) or 'no other layer'
                errors.append(f'{where}: "{header}" is in layer {target}, which layer {layer} '
                              f'may not use (it may use: {allowed})')
    for folder, path in sorted(unplaced.items()):
        errors.append(f'{path}: folder "{folder or "."}" has no entry in {table.path} '
                      f'(add "folder {folder or "."} LAYER")')
    for group in strongly_connected(edges):
        circle = find_circle(edges, group)
        steps = [f'{a} -> {b} ({edges[a][b]})' for a, b in zip(circle, circle[1:])]
        errors.append('circle of includes between folders: ' + '; '.join(steps))
    return errors, files, includes


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--root', default=os.path.dirname(here))
    parser.add_argument('--table', help='the layer table (default: ROOT/cmake/layers.txt)')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    table = Table(args.table or os.path.join(root, 'cmake', 'layers.txt'))
    errors, files, includes = check(root, table)
    for error in errors:
        print(error)
    if errors:
        print(f'layers: {len(errors)} problem(s) in {files} files')
        return 1
    print(f'layers: {files} files, {includes} includes: every include keeps to the layer table')
    return 0


if __name__ == '__main__':
    sys.exit(main())
