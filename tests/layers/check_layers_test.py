#!/usr/bin/env python3
"""Cases of the include check of the layers (scripts/check_layers.py): each case writes a small
tree with its own layer table into a temporary folder, runs the check on it, and holds it to
passing or to refusing with the messages given (file and line included)."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts',
                     'check_layers.py')

# low <- mid <- top (windows); side1 and side2 beside each other on low.
TABLE = '''layer low
folder low low
folder low/one low
folder low/two low
layer mid uses low
folder mid mid
layer side1 uses low
folder side1 side1
layer side2 uses low
folder side2 side2
layer top windows uses mid
folder top top
outside tests
'''

CLEAN = {
    'low/a.h': '#pragma once\n#include <string>\n',
    'low/a.cpp': '#include "low/a.h"\n',
    'low/one/e.h': '#include "low/a.h"\n',
    'mid/m.h': '#include "low/a.h"\n',
    'side1/s.cpp': '#include "low/one/e.h"\n',
    'top/t.cpp': '#include <wx/string.h>\n#include "mid/m.h"\n#include "low/a.h"\n',
    # Tests may include anything; a build folder is not read.
    'tests/x_test.cpp': '#include "top/t.h"\n#include <wx/frame.h>\n',
    'build/CMakeCache.txt': '',
    'build/gen/g.cpp': '#include "top/t.h"\n',
}

CASES = [
    # (name, files added to the clean tree, messages the refusal holds; none: the tree passes)
    ('clean tree passes', {}, None),
    ('a layer includes one it uses through another', {'top/u.cpp': '#include "low/one/e.h"\n'},
     None),
    ('an include running back up', {'low/b.cpp': '// the lower layer\n#include "mid/m.h"\n'},
     ['low/b.cpp:2: "mid/m.h" is in layer mid, which layer low may not use']),
    ('an include sideways to a layer not named', {'side1/t.cpp': '#include "side2/v.h"\n',
                                                   'side2/v.h': '#pragma once\n'},
     ['side1/t.cpp:1: "side2/v.h" is in layer side2, which layer side1 may not use']),
    ('a wx header in a model layer', {'mid/w.cpp': '#include <string>\n#include <wx/string.h>\n'},
     ['mid/w.cpp:2: <wx/string.h> is a window-system header, and layer mid is not a windows']),
    ('an OpenGL header in a model layer', {'low/gl.h': '#include <GL/gl.h>\n'},
     ['low/gl.h:1: <GL/gl.h> is a window-system header']),
    ('a folder the table does not place', {'stray/d.h': '#pragma once\n'},
     ['stray/d.h: folder "stray" has no entry']),
    ('a circle between folders of one layer', {'low/one/f.h': '#include "low/two/g.h"\n',
                                               'low/two/g.h': '#include "low/one/f.h"\n'},
     ['circle of includes between folders: low/one -> low/two (low/one/f.h:1); '
      'low/two -> low/one (low/two/g.h:1)']),
    ('an include that names no file', {'mid/n.cpp': '#include "mid/missing.h"\n'},
     ['mid/n.cpp:1: "mid/missing.h" names no file of the tree']),
    ('an include of a header that moved twice names its place now',
     {'cmake/moved_headers.txt': 'low/older.h mid/old.h\nmid/old.h mid/m.h\n',
      'mid/n.cpp': '#include "low/older.h"\n'},
     ['mid/n.cpp:1: "low/older.h" names no file of the tree: it moved to "mid/m.h"']),
    ('a table whose layer uses one declared above it', {'layers.txt': TABLE + 'layer bad uses worse\n'
                                                        'layer worse\n'},
     ['layers.txt:14: layer bad uses "worse", which is not declared above it']),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        tree = dict(CLEAN)
        tree['layers.txt'] = TABLE
        tree.update(files)
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w', encoding='utf-8') as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECK, '--root', root, '--table',
                               os.path.join(root, 'layers.txt')],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout.replace(root + os.sep, '') + done.stderr


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, files, messages in CASES:
            with self.subTest(name):
                status, output = run_check(files)
                if messages is None:
                    self.assertEqual(status, 0, output)
                else:
                    self.assertEqual(status, 1, output)
                    for message in messages:
                        self.assertIn(message, output)


if __name__ == '__main__':
    unittest.main()
