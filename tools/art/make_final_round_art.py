#!/usr/bin/env python3
"""Draws the final round's sprites as SVG: the prize cards (back and faces, with
their amounts as stroked digits, since the rasterizer draws no text), the present
box, the nine presents, a locked present and the letter lamps.

Run from the repository root: python3 tools/art/make_final_round_art.py
"""
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")

# Digits on a 60 x 100 box, drawn as strokes.
DIGITS = {
    "0": "M30 0 C8 0 2 25 2 50 C2 75 8 100 30 100 C52 100 58 75 58 50 C58 25 52 0 30 0 Z",
    "1": "M12 20 L36 0 L36 100",
    "2": "M5 24 C7 8 18 0 30 0 C46 0 56 10 56 26 C56 46 38 60 5 100 L58 100",
    "3": "M6 12 C14 3 22 0 30 0 C46 0 55 10 55 24 C55 38 44 47 28 47 C46 47 58 58 58 74 "
         "C58 90 46 100 30 100 C18 100 8 94 3 86",
    "4": "M44 100 L44 0 L2 70 L60 70",
    "5": "M54 0 L12 0 L7 44 C15 38 22 36 30 36 C48 36 58 50 58 68 C58 88 46 100 28 100 "
         "C16 100 8 94 3 88",
    "6": "M52 8 C46 3 39 0 31 0 C12 0 3 20 3 52 C3 84 14 100 31 100 C48 100 58 88 58 70 "
         "C58 52 47 40 31 40 C17 40 6 50 3 62",
    "7": "M2 0 L58 0 L22 100",
    "8": "M30 46 C14 46 6 37 6 23 C6 9 16 0 30 0 C44 0 54 9 54 23 C54 37 46 46 30 46 "
         "C12 46 2 58 2 73 C2 90 14 100 30 100 C46 100 58 90 58 73 C58 58 48 46 30 46 Z",
    "9": "M8 92 C14 97 21 100 29 100 C48 100 57 80 57 48 C57 16 46 0 29 0 C12 0 2 12 2 30 "
         "C2 48 13 60 29 60 C43 60 54 50 57 38",
}
ADVANCE = {".": 26}


def grouped(amount):
    text = f"{amount:,}".replace(",", ".")
    return text


def number_paths(text, cx, cy, height, max_width=236, colors=("#2a1600", "#ffffff"),
                 widths=(22, 12)):
    """The digits of `text` centred on (cx, cy), at most `height` tall and `max_width`
    wide, as an outline and a fill stroke."""
    glyph_w = 60
    gap = 18
    advances = [ADVANCE.get(ch, glyph_w) for ch in text]
    total = sum(advances) + gap * (len(text) - 1)
    s = min(height / 100.0, max_width / total)
    height = 100 * s
    x = cx - total * s / 2
    top = cy - height / 2
    out = []
    for color, width in zip(colors, widths):
        xx = x
        for ch, adv in zip(text, advances):
            if ch == ".":
                out.append(f'<circle cx="{xx + adv * s / 2:.1f}" cy="{top + 94 * s:.1f}" '
                           f'r="{width * 0.55:.1f}" fill="{color}"/>')
            elif ch in DIGITS:
                out.append(f'<path transform="translate({xx:.1f} {top:.1f}) scale({s:.4f})" '
                           f'd="{DIGITS[ch]}" fill="none" stroke="{color}" '
                           f'stroke-width="{width / s:.1f}" stroke-linecap="round" '
                           f'stroke-linejoin="round"/>')
            xx += (adv + gap) * s
    return "\n".join(out)


def card(body, bg=("#3b6cff", "#1227a8"), frame=("#fff3b0", "#e7a912", "#9c6a00")):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
<defs>
<linearGradient id="frame" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0" stop-color="{frame[0]}"/><stop offset="0.5" stop-color="{frame[1]}"/><stop offset="1" stop-color="{frame[2]}"/></linearGradient>
<linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{bg[0]}"/><stop offset="1" stop-color="{bg[1]}"/></linearGradient>
<radialGradient id="glow" cx="150" cy="80" r="170" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>
</defs>
<rect x="2" y="2" width="296" height="196" rx="24" fill="#2a1600"/>
<rect x="5" y="5" width="290" height="190" rx="21" fill="url(#frame)"/>
<rect x="16" y="16" width="268" height="168" rx="14" fill="url(#bg)"/>
<rect x="16" y="16" width="268" height="168" rx="14" fill="url(#glow)"/>
<rect x="24" y="24" width="252" height="152" rx="10" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="3"/>
{body}
</svg>
'''


def star(cx, cy, r, fill="#ffd23a", stroke="#8a5200"):
    import math
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        a = -math.pi / 2 + k * math.pi / 5
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="4" stroke-linejoin="round"/>'


def gift(cx, cy, size, box="#e8367a", ribbon="#ffd23a"):
    s = size / 100.0
    return f'''<g transform="translate({cx - 50 * s:.1f} {cy - 50 * s:.1f}) scale({s:.3f})">
<path d="M50 30 C30 0 8 8 18 26 C24 34 40 32 50 30 Z M50 30 C70 0 92 8 82 26 C76 34 60 32 50 30 Z" fill="{ribbon}" stroke="#8a5200" stroke-width="3"/>
<rect x="10" y="30" width="80" height="22" rx="4" fill="{box}" stroke="#5a0a2a" stroke-width="3"/>
<rect x="16" y="52" width="68" height="46" rx="4" fill="{box}" stroke="#5a0a2a" stroke-width="3"/>
<rect x="44" y="30" width="12" height="68" fill="{ribbon}" stroke="#8a5200" stroke-width="2"/>
<rect x="16" y="52" width="68" height="5" fill="#000" fill-opacity="0.2"/>
</g>'''


TIERS = [
    ("#3b6cff", "#1227a8"),   # up to 5000
    ("#27b35a", "#0d6b2e"),   # up to 10000
    ("#b44ae0", "#5b1489"),   # up to 15000
    ("#ff8a1e", "#b34700"),   # up to 40000
    ("#e8367a", "#8a0f3c"),   # 60000 and more
]
AMOUNTS = [1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000,
           13000, 14000, 15000, 20000, 25000, 30000, 35000, 40000, 60000, 80000, 90000, 100000]


def tier(amount):
    if amount <= 5000:
        return TIERS[0]
    if amount <= 10000:
        return TIERS[1]
    if amount <= 15000:
        return TIERS[2]
    if amount <= 40000:
        return TIERS[3]
    return TIERS[4]


def amount_card(amount):
    text = grouped(amount)
    return card(number_paths(text, 150, 100, 84), bg=tier(amount))


def back_card():
    pattern = []
    for i in range(-4, 14):
        x = i * 24
        pattern.append(f'<path d="M{x} 16 L{x + 168} 184" stroke="#ffffff" stroke-opacity="0.12" stroke-width="8"/>')
    body = (f'<g clip-path="url(#inner)">{"".join(pattern)}</g>'
            '<circle cx="150" cy="100" r="58" fill="#0a105c" stroke="#ffd23a" stroke-width="6"/>'
            + star(150, 100, 44)
            )
    svg = card(body, bg=("#2e3fd8", "#0a105c"))
    return svg.replace("</defs>", '<clipPath id="inner"><rect x="16" y="16" width="268" height="168" rx="14"/></clipPath>\n</defs>')


def present_card():
    body = gift(88, 100, 120) + number_paths("100", 206, 100, 70, max_width=120)
    return card(body, bg=("#ff5fa8", "#9b0f52"))


def jackpot_card(bg=("#2a2a2a", "#000000")):
    body = (star(150, 58, 40) + number_paths("1.000.000", 150, 138, 56, max_width=250))
    return card(body, bg=bg, frame=("#fffbe0", "#ffcc00", "#b07800"))


# --- presents: icons on a 200 x 200 box ---------------------------------------

def icon(body):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
{body}
</svg>
'''


PRESENTS = {
    "Printer": '''<rect x="55" y="22" width="90" height="50" rx="4" fill="#ffffff" stroke="#334" stroke-width="5"/>
<rect x="20" y="66" width="160" height="76" rx="14" fill="#5c6b8a" stroke="#223" stroke-width="6"/>
<rect x="20" y="66" width="160" height="22" rx="10" fill="#7d8cab"/>
<circle cx="156" cy="100" r="7" fill="#3cff6a"/>
<rect x="50" y="120" width="100" height="62" rx="3" fill="#ffffff" stroke="#334" stroke-width="5"/>
<path d="M64 140 L136 140 M64 156 L120 156" stroke="#7a86a0" stroke-width="6" stroke-linecap="round"/>''',
    "VideoCamera": '''<rect x="18" y="62" width="118" height="84" rx="14" fill="#3a3f55" stroke="#111" stroke-width="6"/>
<path d="M136 86 L184 62 L184 146 L136 122 Z" fill="#272b3d" stroke="#111" stroke-width="6" stroke-linejoin="round"/>
<circle cx="60" cy="104" r="26" fill="#14182a" stroke="#8fb4ff" stroke-width="6"/>
<circle cx="60" cy="104" r="10" fill="#8fb4ff"/>
<rect x="34" y="40" width="54" height="22" rx="6" fill="#272b3d" stroke="#111" stroke-width="5"/>
<circle cx="118" cy="78" r="6" fill="#ff3b3b"/>''',
    "Bicycle": '''<circle cx="50" cy="130" r="38" fill="none" stroke="#1b1b2b" stroke-width="9"/>
<circle cx="150" cy="130" r="38" fill="none" stroke="#1b1b2b" stroke-width="9"/>
<path d="M50 130 L86 78 L136 78 L150 130 M86 78 L104 130 L136 78 M104 130 L50 130" fill="none" stroke="#e8367a" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>
<path d="M76 62 L98 62 M136 78 L128 54 L146 54" fill="none" stroke="#1b1b2b" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>''',
    "Watch": '''<rect x="72" y="14" width="56" height="46" rx="8" fill="#8a5a2b" stroke="#3d2410" stroke-width="5"/>
<rect x="72" y="140" width="56" height="46" rx="8" fill="#8a5a2b" stroke="#3d2410" stroke-width="5"/>
<circle cx="100" cy="100" r="56" fill="#ffd23a" stroke="#8a5200" stroke-width="8"/>
<circle cx="100" cy="100" r="44" fill="#ffffff"/>
<path d="M100 100 L100 68 M100 100 L124 110" stroke="#222" stroke-width="7" stroke-linecap="round"/>
<circle cx="100" cy="100" r="5" fill="#222"/>''',
    "MobilePhone": '''<rect x="56" y="12" width="88" height="176" rx="18" fill="#222633" stroke="#0c0e16" stroke-width="6"/>
<rect x="66" y="32" width="68" height="128" rx="6" fill="#4fb6ff"/>
<path d="M66 120 L134 60 L134 160 L66 160 Z" fill="#ffffff" fill-opacity="0.18"/>
<circle cx="100" cy="174" r="7" fill="#5b6072"/>
<rect x="88" y="20" width="24" height="5" rx="2.5" fill="#5b6072"/>''',
    "Laptop": '''<rect x="38" y="34" width="124" height="90" rx="8" fill="#3a3f55" stroke="#111" stroke-width="6"/>
<rect x="48" y="44" width="104" height="70" rx="3" fill="#4fb6ff"/>
<path d="M14 132 L186 132 L174 160 L26 160 Z" fill="#9aa3b8" stroke="#222" stroke-width="6" stroke-linejoin="round"/>
<rect x="84" y="138" width="32" height="8" rx="3" fill="#5b6072"/>''',
    "PersonalComputer": '''<rect x="16" y="26" width="120" height="92" rx="8" fill="#3a3f55" stroke="#111" stroke-width="6"/>
<rect x="26" y="36" width="100" height="72" rx="3" fill="#3cd68a"/>
<path d="M66 118 L86 118 L92 144 L60 144 Z" fill="#5b6072" stroke="#111" stroke-width="5"/>
<rect x="36" y="144" width="80" height="12" rx="5" fill="#5b6072" stroke="#111" stroke-width="5"/>
<rect x="146" y="40" width="42" height="118" rx="6" fill="#5c6b8a" stroke="#111" stroke-width="6"/>
<circle cx="167" cy="134" r="6" fill="#3cff6a"/>
<path d="M156 62 L178 62 M156 78 L178 78" stroke="#2a3047" stroke-width="5" stroke-linecap="round"/>''',
    "Camera": '''<path d="M64 52 L80 30 L120 30 L136 52 Z" fill="#272b3d" stroke="#111" stroke-width="6" stroke-linejoin="round"/>
<rect x="16" y="52" width="168" height="112" rx="16" fill="#3a3f55" stroke="#111" stroke-width="6"/>
<circle cx="100" cy="108" r="40" fill="#14182a" stroke="#c9d2e6" stroke-width="8"/>
<circle cx="100" cy="108" r="20" fill="#4f7bff"/>
<circle cx="92" cy="100" r="6" fill="#ffffff" fill-opacity="0.8"/>
<rect x="146" y="64" width="24" height="14" rx="4" fill="#ffd23a"/>''',
    "Car": '''<path d="M14 128 L14 104 C14 96 20 92 28 90 L52 86 L76 56 C80 52 86 50 92 50 L134 50 C142 50 148 54 152 60 L168 86 L180 90 C186 92 188 98 188 104 L188 128 Z" fill="#e8262f" stroke="#5a0a0e" stroke-width="6" stroke-linejoin="round"/>
<path d="M64 86 L84 62 L108 62 L108 86 Z M118 86 L118 62 L140 62 L154 86 Z" fill="#bfe6ff" stroke="#5a0a0e" stroke-width="4" stroke-linejoin="round"/>
<circle cx="56" cy="132" r="22" fill="#1b1b2b" stroke="#000" stroke-width="4"/>
<circle cx="56" cy="132" r="9" fill="#c9d2e6"/>
<circle cx="146" cy="132" r="22" fill="#1b1b2b" stroke="#000" stroke-width="4"/>
<circle cx="146" cy="132" r="9" fill="#c9d2e6"/>
<rect x="174" y="100" width="12" height="10" rx="3" fill="#ffd23a"/>''',
}


def locked():
    return icon(gift(100, 96, 150, box="#4a5278", ribbon="#6f789e") +
                '<circle cx="100" cy="118" r="26" fill="#2a3047" stroke="#8f97b8" stroke-width="5"/>'
                '<path d="M92 106 C92 96 108 96 108 106 C108 114 100 114 100 124 M100 134 L100 136" '
                'fill="none" stroke="#c9d0ea" stroke-width="7" stroke-linecap="round"/>')


def box():
    return icon(gift(100, 100, 180))


def led(on):
    if on:
        return '''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
<defs><radialGradient id="g" cx="80" cy="70" r="110" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fffbe0"/><stop offset="0.55" stop-color="#ffd23a"/><stop offset="1" stop-color="#e58a00"/></radialGradient>
<radialGradient id="h" cx="100" cy="100" r="100" gradientUnits="userSpaceOnUse"><stop offset="0.7" stop-color="#ffe066" stop-opacity="0.8"/><stop offset="1" stop-color="#ffe066" stop-opacity="0"/></radialGradient></defs>
<circle cx="100" cy="100" r="98" fill="url(#h)"/>
<circle cx="100" cy="100" r="76" fill="#8a5200"/>
<circle cx="100" cy="100" r="70" fill="url(#g)"/>
<ellipse cx="76" cy="66" rx="22" ry="12" fill="#ffffff" fill-opacity="0.7"/>
</svg>
'''
    return '''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
<defs><radialGradient id="g" cx="80" cy="70" r="110" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#5a6490"/><stop offset="1" stop-color="#1c2250"/></radialGradient></defs>
<circle cx="100" cy="100" r="76" fill="#0a0e36"/>
<circle cx="100" cy="100" r="70" fill="url(#g)"/>
<ellipse cx="76" cy="66" rx="20" ry="10" fill="#ffffff" fill-opacity="0.18"/>
</svg>
'''


def write(atlas, name, svg):
    folder = os.path.join(ROOT, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg)


def main():
    write("bonus", "Bonus-Back", back_card())
    for i, amount in enumerate(AMOUNTS):
        write("bonus", f"Bonus{i}", amount_card(amount))
    write("bonus", "Bonus12B", present_card())
    write("bonus", "Bonus24B", jackpot_card())
    write("bonus", "Bonus24", jackpot_card(bg=("#3b6cff", "#0a105c")))
    for name, body in PRESENTS.items():
        write("presents", "Present-" + name, icon(body))
    write("presents", "Present-Box", box())
    write("presents", "Present-Locked", locked())
    write("single", "Led-On", led(True))
    write("single", "Led-Off", led(False))


if __name__ == "__main__":
    main()
