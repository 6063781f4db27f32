#!/usr/bin/env python3
"""Writes the avatar pictures and the player markers as SVG sprites.

assets/sprites/avatars/BAvatar-0.svg   the empty picture
assets/sprites/avatars/BAvatar-1..16   people a profile may take
assets/sprites/avatars/BAvatar-17..32  the computer players (robots)
assets/sprites/players/                star strips, single stars, slot markers

Run from the repository root: python3 tools/avatars/make_avatars.py
"""
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
SIZE = 200


def svg(body, w=SIZE, h=SIZE):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def badge(bg, rim="#ffffff"):
    return (f'  <circle cx="100" cy="100" r="96" fill="{rim}"/>\n'
            f'  <circle cx="100" cy="100" r="89" fill="{bg}"/>\n')


def clip_open():
    return ('  <defs><clipPath id="c"><circle cx="100" cy="100" r="89"/></clipPath></defs>\n'
            '  <g clip-path="url(#c)">\n')


# People: background, skin, hair colour, hair style, shirt, extra.
PEOPLE = [
    ("#ffcf5c", "#f2c6a0", "#4a2c17", "short", "#e8463c", ""),
    ("#7fd4ff", "#8d5a3b", "#1b1b1b", "long", "#ffd23f", "earrings"),
    ("#b4f08c", "#f7d7bd", "#d9a441", "ponytail", "#3d6bff", "glasses"),
    ("#ff9ec7", "#5c3a24", "#0f0f0f", "afro", "#1fb57a", ""),
    ("#c9b6ff", "#e9b48a", "#7a3b12", "curly", "#ff7f2a", "beard"),
    ("#ffe08a", "#fbe3cf", "#c0392b", "bun", "#8e44ad", "glasses"),
    ("#9af2e0", "#a46a45", "#2b1a0e", "spiky", "#f1c40f", "cap"),
    ("#ffb38a", "#f0c9a7", "#9a9a9a", "bald", "#2c7be5", "beard_glasses"),
    ("#a8e6a1", "#6b4229", "#3a2415", "long", "#e84393", "hat"),
    ("#ffd1dc", "#f5cfae", "#f5e04a", "short", "#16a085", "freckles"),
    ("#b3d9ff", "#c68b5e", "#111111", "bun", "#d35400", "earrings"),
    ("#fff0a8", "#fadcc4", "#5a3620", "curly", "#6c5ce7", "glasses"),
    ("#ffc4a3", "#7d4b2e", "#1a1a1a", "spiky", "#00b894", "beard"),
    ("#d6c7ff", "#f1c9a5", "#b8561b", "ponytail", "#fd79a8", "cap"),
    ("#aef5c4", "#e3a87d", "#ececec", "short", "#0984e3", "glasses_mustache"),
    ("#ffcce0", "#9c6644", "#3b2314", "afro", "#fdcb6e", "headband"),
]


def hair_back(style, c):
    if style == "long":
        return f'    <path d="M52 95 Q50 40 100 38 Q150 40 148 95 L156 170 L44 170 Z" fill="{c}"/>\n'
    if style == "ponytail":
        return f'    <path d="M140 70 Q178 90 160 150 Q150 120 138 100 Z" fill="{c}"/>\n'
    if style == "afro":
        return f'    <circle cx="100" cy="80" r="62" fill="{c}"/>\n'
    if style == "curly":
        out = ""
        for i in range(9):
            a = math.pi * (0.95 + i * 1.1 / 8)
            out += (f'    <circle cx="{100 + 50 * math.cos(a):.1f}" cy="{88 + 46 * math.sin(a):.1f}" '
                    f'r="17" fill="{c}"/>\n')
        return out
    return ""


def hair_front(style, c):
    if style == "short":
        return f'    <path d="M58 88 Q60 44 100 44 Q142 44 142 88 Q124 66 100 68 Q76 66 58 88 Z" fill="{c}"/>\n'
    if style == "long":
        return f'    <path d="M58 92 Q62 46 100 46 Q138 46 142 92 Q118 60 86 66 Q70 72 58 92 Z" fill="{c}"/>\n'
    if style == "ponytail":
        return f'    <path d="M58 88 Q62 46 100 46 Q140 46 142 88 Q120 64 100 64 Q78 64 58 88 Z" fill="{c}"/>\n'
    if style == "bun":
        return (f'    <circle cx="100" cy="34" r="20" fill="{c}"/>\n'
                f'    <path d="M58 88 Q60 46 100 46 Q140 46 142 88 Q122 62 100 62 Q78 62 58 88 Z" fill="{c}"/>\n')
    if style == "spiky":
        return (f'    <path d="M56 88 L60 50 L72 62 L80 38 L92 58 L102 34 L112 58 L124 40 L130 62 '
                f'L142 50 L144 88 Q122 66 100 68 Q78 66 56 88 Z" fill="{c}"/>\n')
    if style == "afro":
        return f'    <path d="M60 86 Q64 58 100 58 Q136 58 140 86 Q120 72 100 72 Q80 72 60 86 Z" fill="{c}"/>\n'
    if style == "curly":
        return f'    <path d="M60 86 Q64 56 100 56 Q136 56 140 86 Q120 70 100 70 Q80 70 60 86 Z" fill="{c}"/>\n'
    if style == "bald":
        return (f'    <path d="M58 96 Q56 80 62 76 L66 98 Z" fill="{c}"/>\n'
                f'    <path d="M142 96 Q144 80 138 76 L134 98 Z" fill="{c}"/>\n')
    return ""


def person(bg, skin, hair, style, shirt, extra):
    b = badge(bg) + clip_open()
    b += hair_back(style, hair)
    # shoulders and neck
    b += f'    <path d="M30 200 Q34 150 100 146 Q166 150 170 200 Z" fill="{shirt}"/>\n'
    b += f'    <path d="M84 130 L116 130 L114 152 Q100 160 86 152 Z" fill="{skin}"/>\n'
    b += f'    <path d="M82 150 Q100 166 118 150 L112 160 Q100 170 88 160 Z" fill="#ffffff" fill-opacity="0.5"/>\n'
    # ears and face
    b += f'    <ellipse cx="58" cy="98" rx="9" ry="13" fill="{skin}"/>\n'
    b += f'    <ellipse cx="142" cy="98" rx="9" ry="13" fill="{skin}"/>\n'
    b += f'    <ellipse cx="100" cy="94" rx="42" ry="48" fill="{skin}"/>\n'
    b += hair_front(style, hair)
    # eyes, brows, cheeks, smile
    b += '    <ellipse cx="84" cy="96" rx="6" ry="7.5" fill="#2a1a10"/>\n'
    b += '    <ellipse cx="116" cy="96" rx="6" ry="7.5" fill="#2a1a10"/>\n'
    b += '    <circle cx="86" cy="93" r="2" fill="#ffffff"/>\n    <circle cx="118" cy="93" r="2" fill="#ffffff"/>\n'
    b += f'    <path d="M74 82 Q84 76 94 82" stroke="{hair}" stroke-width="4" fill="none" stroke-linecap="round"/>\n'
    b += f'    <path d="M106 82 Q116 76 126 82" stroke="{hair}" stroke-width="4" fill="none" stroke-linecap="round"/>\n'
    b += '    <ellipse cx="74" cy="112" rx="8" ry="5" fill="#ff7a7a" fill-opacity="0.45"/>\n'
    b += '    <ellipse cx="126" cy="112" rx="8" ry="5" fill="#ff7a7a" fill-opacity="0.45"/>\n'
    b += '    <path d="M86 116 Q100 130 114 116" stroke="#8a2f2f" stroke-width="4.5" fill="none" stroke-linecap="round"/>\n'
    if "beard" in extra:
        b += f'    <path d="M60 100 Q62 146 100 148 Q138 146 140 100 Q130 128 114 126 Q100 122 86 126 Q70 128 60 100 Z" fill="{hair}"/>\n'
        b += '    <path d="M88 122 Q100 132 112 122" stroke="#ffffff" stroke-width="3" fill="none"/>\n'
    if "mustache" in extra:
        b += f'    <path d="M82 114 Q92 106 100 112 Q108 106 118 114 Q108 118 100 115 Q92 118 82 114 Z" fill="{hair}"/>\n'
    if "glasses" in extra:
        b += ('    <g stroke="#1d1d1d" stroke-width="4" fill="#ffffff" fill-opacity="0.25">\n'
              '      <circle cx="84" cy="96" r="14"/>\n      <circle cx="116" cy="96" r="14"/>\n'
              '    </g>\n    <path d="M98 96 L102 96" stroke="#1d1d1d" stroke-width="4"/>\n')
    if extra == "earrings":
        b += '    <circle cx="58" cy="114" r="5" fill="#ffd700"/>\n    <circle cx="142" cy="114" r="5" fill="#ffd700"/>\n'
    if extra == "freckles":
        for x, y in ((70, 104), (76, 108), (68, 110), (130, 104), (124, 108), (132, 110)):
            b += f'    <circle cx="{x}" cy="{y}" r="1.8" fill="#b5651d"/>\n'
    if extra == "cap":
        b += (f'    <path d="M56 78 Q58 38 100 38 Q142 38 144 78 Z" fill="{shirt}"/>\n'
              f'    <path d="M96 74 Q140 70 170 82 Q140 88 96 82 Z" fill="{shirt}" stroke="#000" stroke-opacity="0.25" stroke-width="2"/>\n'
              '    <circle cx="100" cy="40" r="5" fill="#ffffff"/>\n')
    if extra == "hat":
        b += ('    <ellipse cx="100" cy="62" rx="66" ry="12" fill="#6d4c41"/>\n'
              '    <path d="M68 62 Q70 22 100 22 Q130 22 132 62 Z" fill="#8d6e63"/>\n'
              '    <rect x="69" y="50" width="62" height="9" fill="#ffca28"/>\n')
    if extra == "headband":
        b += '    <path d="M58 74 Q100 52 142 74 L142 84 Q100 62 58 84 Z" fill="#e84393"/>\n'
    b += '  </g>\n'
    return svg(b)


# Robots: background, head colour, eye colour, eye shape, antenna, mouth.
ROBOTS = [
    ("#263859", "#c0c7d1", "#00e5ff", "round", "ball", "grill"),
    ("#3b1f47", "#ff8a65", "#fff176", "visor", "bolt", "smile"),
    ("#1e3d2f", "#81c784", "#ff1744", "square", "twin", "grill"),
    ("#402218", "#ffd54f", "#2979ff", "round", "ball", "teeth"),
    ("#1a237e", "#90caf9", "#76ff03", "cyclops", "dish", "smile"),
    ("#311b92", "#ce93d8", "#ffffff", "visor", "twin", "wave"),
    ("#004d40", "#4db6ac", "#ffea00", "square", "ball", "teeth"),
    ("#3e2723", "#bcaaa4", "#ff6d00", "round", "bolt", "wave"),
    ("#01579b", "#f48fb1", "#00e676", "cyclops", "ball", "grill"),
    ("#263238", "#ffab40", "#18ffff", "square", "dish", "smile"),
    ("#4a148c", "#aed581", "#ff4081", "round", "twin", "teeth"),
    ("#1b5e20", "#e0e0e0", "#d500f9", "visor", "ball", "wave"),
    ("#880e4f", "#80deea", "#ffff00", "cyclops", "bolt", "teeth"),
    ("#0d47a1", "#ffcc80", "#ff1744", "round", "dish", "grill"),
    ("#33691e", "#b39ddb", "#00b0ff", "square", "twin", "smile"),
    ("#212121", "#ef5350", "#eeff41", "visor", "dish", "grill"),
]


def robot(bg, head, eye, eyes, antenna, mouth):
    b = badge(bg, rim="#ffc424") + clip_open()
    # circuit rings in the background
    b += '    <circle cx="100" cy="100" r="74" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="6" stroke-dasharray="10 8"/>\n'
    # body
    b += f'    <rect x="44" y="150" width="112" height="70" rx="18" fill="{head}"/>\n'
    b += f'    <circle cx="100" cy="176" r="10" fill="{eye}"/>\n'
    b += '    <rect x="90" y="134" width="20" height="20" fill="#616161"/>\n'
    # antenna
    if antenna == "ball":
        b += f'    <rect x="97" y="24" width="6" height="26" fill="#9e9e9e"/>\n    <circle cx="100" cy="24" r="10" fill="{eye}"/>\n'
    elif antenna == "twin":
        b += (f'    <path d="M78 50 L66 22" stroke="#9e9e9e" stroke-width="5"/>\n    <circle cx="66" cy="22" r="8" fill="{eye}"/>\n'
              f'    <path d="M122 50 L134 22" stroke="#9e9e9e" stroke-width="5"/>\n    <circle cx="134" cy="22" r="8" fill="{eye}"/>\n')
    elif antenna == "bolt":
        b += f'    <path d="M104 18 L88 40 L100 40 L94 58 L114 32 L102 32 Z" fill="{eye}"/>\n'
    else:
        b += (f'    <rect x="97" y="30" width="6" height="20" fill="#9e9e9e"/>\n'
              f'    <path d="M76 30 Q100 6 124 30 Z" fill="{eye}"/>\n')
    # ears
    b += f'    <rect x="30" y="82" width="16" height="40" rx="6" fill="#757575"/>\n'
    b += f'    <rect x="154" y="82" width="16" height="40" rx="6" fill="#757575"/>\n'
    # head
    b += f'    <rect x="44" y="48" width="112" height="96" rx="26" fill="{head}"/>\n'
    b += '    <rect x="44" y="48" width="112" height="96" rx="26" fill="none" stroke="#000" stroke-opacity="0.25" stroke-width="4"/>\n'
    b += '    <rect x="56" y="60" width="88" height="16" rx="8" fill="#ffffff" fill-opacity="0.35"/>\n'
    # eyes
    if eyes == "round":
        b += (f'    <circle cx="78" cy="96" r="14" fill="#1b1b1b"/>\n    <circle cx="78" cy="96" r="9" fill="{eye}"/>\n'
              f'    <circle cx="122" cy="96" r="14" fill="#1b1b1b"/>\n    <circle cx="122" cy="96" r="9" fill="{eye}"/>\n')
    elif eyes == "square":
        b += (f'    <rect x="62" y="82" width="30" height="26" rx="4" fill="#1b1b1b"/>\n    <rect x="68" y="88" width="18" height="14" fill="{eye}"/>\n'
              f'    <rect x="108" y="82" width="30" height="26" rx="4" fill="#1b1b1b"/>\n    <rect x="114" y="88" width="18" height="14" fill="{eye}"/>\n')
    elif eyes == "visor":
        b += (f'    <rect x="56" y="84" width="88" height="26" rx="13" fill="#1b1b1b"/>\n'
              f'    <rect x="66" y="90" width="24" height="14" rx="7" fill="{eye}"/>\n'
              f'    <rect x="110" y="90" width="24" height="14" rx="7" fill="{eye}"/>\n')
    else:
        b += (f'    <circle cx="100" cy="96" r="22" fill="#1b1b1b"/>\n    <circle cx="100" cy="96" r="14" fill="{eye}"/>\n'
              '    <circle cx="105" cy="91" r="4" fill="#ffffff"/>\n')
    # mouth
    if mouth == "grill":
        b += '    <rect x="74" y="118" width="52" height="14" rx="4" fill="#424242"/>\n'
        for x in (84, 94, 104, 114):
            b += f'    <rect x="{x}" y="118" width="3" height="14" fill="{head}"/>\n'
    elif mouth == "smile":
        b += f'    <path d="M76 118 Q100 138 124 118" stroke="#1b1b1b" stroke-width="6" fill="none" stroke-linecap="round"/>\n'
    elif mouth == "teeth":
        b += '    <rect x="76" y="116" width="48" height="16" rx="3" fill="#ffffff" stroke="#1b1b1b" stroke-width="3"/>\n'
        b += '    <path d="M88 116 L88 132 M100 116 L100 132 M112 116 L112 132" stroke="#1b1b1b" stroke-width="2"/>\n'
    else:
        b += f'    <path d="M74 124 Q82 116 90 124 T106 124 T122 124" stroke="{eye}" stroke-width="5" fill="none" stroke-linecap="round"/>\n'
    b += '  </g>\n'
    return svg(b)


def empty_picture():
    b = ('  <circle cx="100" cy="100" r="96" fill="#ffffff" fill-opacity="0.85"/>\n'
         '  <circle cx="100" cy="100" r="89" fill="#2a3470"/>\n'
         '  <circle cx="100" cy="100" r="80" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="5" stroke-dasharray="14 10"/>\n'
         '  <circle cx="100" cy="80" r="26" fill="#ffffff" fill-opacity="0.35"/>\n'
         '  <path d="M52 156 Q56 116 100 114 Q144 116 148 156 Z" fill="#ffffff" fill-opacity="0.35"/>\n'
         '  <path d="M64 64 L136 136" stroke="#ff6e9f" stroke-width="10" stroke-linecap="round"/>\n')
    return svg(b)


def star_path(cx, cy, r, fill, stroke):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'  <polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="5" stroke-linejoin="round"/>\n'


YELLOW = ("#ffd23f", "#b8860b")
GREY = ("#8c93a8", "#4b5166")


def star(colours):
    return svg(star_path(50, 53, 44, *colours), 100, 100)


def star_strip(level):
    b = ""
    for i in range(5):
        b += star_path(50 + i * 100, 53, 44, *(YELLOW if i < level else GREY))
    return svg(b, 500, 100)


def human_marker():
    b = ('  <circle cx="50" cy="50" r="46" fill="#1fb57a" stroke="#ffffff" stroke-width="6"/>\n'
         '  <circle cx="50" cy="36" r="14" fill="#ffffff"/>\n'
         '  <path d="M24 78 Q26 54 50 54 Q74 54 76 78 Z" fill="#ffffff"/>\n')
    return svg(b, 100, 100)


def computer_marker():
    b = ('  <circle cx="50" cy="50" r="46" fill="#ff8a1f" stroke="#ffffff" stroke-width="6"/>\n'
         '  <rect x="26" y="30" width="48" height="40" rx="10" fill="#ffffff"/>\n'
         '  <rect x="47" y="16" width="6" height="14" fill="#ffffff"/>\n'
         '  <circle cx="50" cy="16" r="6" fill="#ffffff"/>\n'
         '  <circle cx="40" cy="48" r="6" fill="#ff8a1f"/>\n  <circle cx="60" cy="48" r="6" fill="#ff8a1f"/>\n'
         '  <rect x="38" y="58" width="24" height="5" rx="2" fill="#ff8a1f"/>\n')
    return svg(b, 100, 100)


def write(folder, name, text):
    path = os.path.join(ROOT, folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    write("avatars", "BAvatar-0", empty_picture())
    for i, p in enumerate(PEOPLE):
        write("avatars", f"BAvatar-{i + 1}", person(*p))
    for i, r in enumerate(ROBOTS):
        write("avatars", f"BAvatar-{i + 17}", robot(*r))
    for level in range(1, 6):
        write("players", f"Stars-{level}", star_strip(level))
    write("players", "Star-Yellow", star(YELLOW))
    write("players", "Star-Grey", star(GREY))
    write("players", "Slot-Human", human_marker())
    write("players", "Slot-Computer", computer_marker())


if __name__ == "__main__":
    main()
