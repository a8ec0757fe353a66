"""Ring constructs of the structure markup as graph atoms and bonds.

A ring block ("#A3V(" .. "#A9D(", "#BCV(", "#BCH(") draws n carbon atoms, numbered
clockwise from vertex 1 as the renderer places them. Its inner text holds the bond
letters of the vertex substituents (first n characters: "S" single, "D" double), the
edge letters after "&EC=" ("D" double, "T" triple, anything else single) and the
substituents "#Rk(" .. "#Rk)" at the ring's own level. A "#B" ring is aromatic: its
edges are read as alternating single and double bonds.

Ring carbons are skeletal: their hydrogens are whatever their valence leaves once the
whole structure is read, so they are filled in only when the builder counts them.

The atom a bond written before the construct reaches is the ring's leftmost vertex, the
atom a bond after it leaves from its rightmost one; when two vertices are equally far
out such a bond has no vertex to go to and the row fails.
"""

import math
import re
import sys

RING_OPENER = re.compile(r"#(A[3-9][VLID]|BCV|BCH)\(")
CONSTRUCT_OPENER = re.compile(r"#[^#()]{3}\(")
SIDE_THRESHOLD = math.sqrt(0.501)


def _angles(n, orientation):
    step = 2 * math.pi / n
    start = {"L": step / 2, "H": step / 2, "I": -math.pi / 2, "D": math.pi / 2}.get(orientation, 0.0)
    return [k * step + start for k in range(n)]


# The reader that calls us: its classes, whether it runs as a script or was imported.
mg = None


def _block_end(text, pos, opener, closer):
    try:
        return pos + len(mg.extract_block(text, pos, opener, closer))
    except mg.MarkupError:
        return None


def _substituents(inner, n):
    """{vertex: text} of the markers at the ring's own level, first one of each wins."""
    subs, i = {}, 0
    while i < len(inner):
        m = re.match(r"#R([1-9])\(", inner[i:])
        if m:
            k = int(m.group(1))
            opener, closer = inner[i:i + 4], inner[i:i + 3] + ")"
            end = _block_end(inner, i, opener, closer)
            if end is None:
                raise mg.MarkupError("unmatched " + opener)
            if k <= n and k not in subs:
                subs[k] = inner[i + 4:end - 4]
            i = end
            continue
        if CONSTRUCT_OPENER.match(inner, i):
            opener = inner[i:i + 5]
            end = _block_end(inner, i, opener, opener[:4] + ")")
            if end is not None:
                i = end
                continue
        i += 1
    return subs


def _fill_hydrogens(builder, atom):
    """Makes the ring carbon's hydrogens follow its bonds whenever they are counted."""
    if not hasattr(builder, "_ring_atoms"):
        builder._ring_atoms = set()
        builder._ring_bonds = set()      # edges and substituent bonds the rings drew
        builder._no_inline = set()       # ring ends with no single outermost vertex
        plain_used = builder.used

        def used(a):
            if a in builder._ring_atoms:
                mine = [(x, y) for (x, y) in builder.bonds if a in (x, y)]
                if a in builder._no_inline and any(b not in builder._ring_bonds for b in mine):
                    raise mg.MarkupError("a bond written beside a ring that has no single outermost corner")
                bonds = sum(builder.bonds[b] for b in mine)
                builder.atoms[a][1] = max(0, builder.capacity(a) - bonds)
            return plain_used(a)

        builder.used = used
    builder._ring_atoms.add(atom)


def _bond(builder, a, b, order):
    builder.add_bond(a, b, order)
    builder._ring_bonds.add((min(a, b), max(a, b)))


def _outermost(builder, atoms, xs, pick):
    """The vertex farthest out to one side; when two tie, the first of them, marked so
    that a bond written there fails the row."""
    best = pick(xs)
    at = [k for k, x in enumerate(xs) if abs(x - best) < 1e-9]
    if len(at) > 1:
        builder._no_inline.add(atoms[at[0]])
    return atoms[at[0]]


def parse_ring(block, builder):
    global mg
    mg = sys.modules[type(builder).__module__]
    m = RING_OPENER.match(block)
    if not m or not block.endswith(block[:4] + ")"):
        raise mg.MarkupError("not a ring construct: " + block[:5])
    third, orientation = block[2], block[3]
    n = int(third) if third.isdigit() else 6
    aromatic = block.startswith("#B")
    inner = block[5:-5].strip(" ")

    atoms = [builder.add_atom("C") for _ in range(n)]
    for a in atoms:
        _fill_hydrogens(builder, a)

    edges = ""
    if "&EC=" in inner:
        p = inner.index("&EC=") + 4
        edges = inner[p:p + n]
    for k in range(n):
        if aromatic:
            order = 2 if k % 2 == 0 else 1
        else:
            letter = edges[k] if k < len(edges) else "S"
            order = {"D": 2, "T": 3}.get(letter, 1)
        _bond(builder, atoms[k], atoms[(k + 1) % n], order)

    angles = _angles(n, orientation)
    for k, text in sorted(_substituents(inner, n).items()):
        letter = inner[k - 1] if k <= len(inner) else ""
        if letter not in ("S", "D"):
            raise mg.MarkupError("substituent at vertex %d drawn without a bond" % k)
        before = len(builder.atoms)
        frag = builder.parse_text(text)
        if frag is None:
            raise mg.MarkupError("substituent at vertex %d holds no atom" % k)
        a = angles[k - 1]
        on_left = abs(math.cos(a)) <= SIDE_THRESHOLD and math.sin(a) < 0
        # A text on the left ends at the ring; every other one starts at it. In a plain
        # condensed group the bonding atom is then the one written at that end.
        target = frag.last if on_left else frag.first
        heavy = [i for i in range(before, len(builder.atoms)) if builder.atoms[i][0] != "H"]
        if "#" not in text and target != (heavy[-1] if on_left else heavy[0]):
            raise mg.MarkupError("group at vertex %d does not face the ring with its bonding atom" % k)
        _bond(builder, atoms[k - 1], target, 2 if letter == "D" else 1)

    xs = [math.sin(a) for a in angles]
    return mg.Fragment(_outermost(builder, atoms, xs, min), _outermost(builder, atoms, xs, max))
