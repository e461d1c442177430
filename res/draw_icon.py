#!/usr/bin/env python3
"""Draws the UninstallPellimor icon and writes res/UninstallPellimor.ico in thirteen sizes and depths.

The picture is a taped cardboard box with a red "remove" badge. It is described
once, as shapes in a unit square whose key points snap to each size's pixel
grid; every size is rendered from that description with antialiasing, and the
16- and 256-colour images are quantised from the rendering.

Usage: python3 res/draw_icon.py [output.ico]
"""

import math
import os
import struct
import sys
import zlib

# The images in the order Windows expects to find them in the directory:
# (size, bits per pixel, bytes the image must take in the file).
ICON_IMAGES = [
    (48, 4, 1640), (32, 4, 744), (24, 4, 488), (16, 4, 296),
    (48, 8, 3752), (32, 8, 2216), (24, 8, 1736), (16, 8, 1384),
    (256, 32, 37835),
    (48, 32, 9640), (32, 32, 4264), (24, 32, 2440), (16, 32, 1128),
]

# The cross on the badge must fall on whole pixels at the smallest sizes:
# one-pixel diagonals at 16, two-pixel ones at 24.
SMALL_CROSS_WIDTH_PIXELS = {16: 0.7, 24: 2.0}

# Pixels at or below this alpha are transparent in the AND mask.
MASK_ALPHA_THRESHOLD = 127


# ---------------------------------------------------------------- shapes
# A shape is a function (x, y) -> signed distance in unit coordinates:
# negative inside, positive outside.  Distances make antialiasing cheap and
# let outlines be made by growing or shrinking a shape.

def polygon(points):
    def distance(x, y):
        nearest = math.inf
        inside = False
        previous = points[-1]
        for current in points:
            ax, ay = current
            bx, by = previous
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            dx, dy = wx - ex * t, wy - ey * t
            nearest = min(nearest, dx * dx + dy * dy)
            # Even-odd crossing test for a ray going right from the point.
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
            previous = current
        return -math.sqrt(nearest) if inside else math.sqrt(nearest)
    return distance


def circle(centre, radius):
    cx, cy = centre
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def segment(start, end, width):
    """A stroke with round caps."""
    ax, ay = start
    ex, ey = end[0] - ax, end[1] - ay
    length_squared = ex * ex + ey * ey

    def distance(x, y):
        wx, wy = x - ax, y - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / length_squared))
        return math.hypot(wx - ex * t, wy - ey * t) - width / 2
    return distance


def grow(shape, amount):
    """Moves the edge outwards by amount (inwards when negative)."""
    return lambda x, y: shape(x, y) - amount


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def intersection(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


# ---------------------------------------------------------------- paints
# A paint is a function (x, y) -> (r, g, b) with channels 0..255.

def flat(colour):
    return lambda x, y: colour


def linear_gradient(start, start_colour, end, end_colour):
    ax, ay = start
    ex, ey = end[0] - ax, end[1] - ay
    length_squared = ex * ex + ey * ey

    def paint(x, y):
        t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / length_squared))
        return tuple(a + (b - a) * t for a, b in zip(start_colour, end_colour))
    return paint


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


# ---------------------------------------------------------------- picture

def at_least_pixels(units, size, pixels):
    """Keeps thin lines visible at small sizes, where units would vanish."""
    return max(units, pixels / size)


def describe_picture(size):
    """Returns the layers (shape, paint, mode), bottom first, for one size.

    Mode "paint" lays the paint over what is below; "erase" cuts what is
    below away, leaving it transparent.
    """
    return package_layers(size) + badge_layers(size)


def package_layers(size):
    """A taped cardboard box, seen from above its front corner."""
    outline = at_least_pixels(0.035, size, 1.0)
    top, left, front, right, bottom_left, bottom_front, bottom_right = box_corners(size)
    lid = polygon([top, right, front, left])
    left_side = polygon([left, front, bottom_front, bottom_left])
    right_side = polygon([front, right, bottom_right, bottom_front])
    silhouette = polygon([top, right, bottom_right, bottom_front, bottom_left, left])

    # Faces are shrunk by half an outline, so the dark silhouette under them
    # shows through as the box edges.
    def face(shape):
        return grow(shape, -outline / 2)

    # Tape across the lid and down the right side, parallel to the back-right
    # edge; its width runs along the lid's left edge, hence the 2:1 offset.
    tape_half = (0.035, -0.0175)
    lid_start, lid_end = midpoint(left, top), midpoint(front, right)
    side_end = midpoint(bottom_front, bottom_right)
    lid_tape = intersection(polygon(band(lid_start, lid_end, tape_half)), face(lid))
    side_tape = intersection(polygon(band(lid_end, side_end, tape_half)), face(right_side))

    return [
        (grow(silhouette, outline / 2), flat(hex_colour("#4a2a10")), "paint"),
        (face(left_side), linear_gradient((0, 0.3), hex_colour("#d39a55"),
                                          (0, 0.85), hex_colour("#b77b3c")), "paint"),
        (face(right_side), linear_gradient((0, 0.3), hex_colour("#a86a30"),
                                           (0, 0.85), hex_colour("#94602a")), "paint"),
        (face(lid), linear_gradient(top, hex_colour("#f2d49a"),
                                    front, hex_colour("#e8c488")), "paint"),
        (lid_tape, flat(hex_colour("#f7ecd2")), "paint"),
        (side_tape, flat(hex_colour("#d8c49c")), "paint"),
    ]


def box_corners(size):
    """Top, left, front, right, then the three bottom corners of the box.

    Corners sit on pixel centres, so one-pixel outlines land on whole pixels,
    and the lid is exactly half as tall as it is wide, so its edges step
    evenly two pixels across for one down.
    """
    centre_x, top_y = on_pixel_centre(0.45, size), on_pixel_centre(0.06, size)
    half_width = 2 * round(0.19 * size) / size
    lid_half_height = half_width / 2
    side_height = round(0.47 * size) / size
    top = (centre_x, top_y)
    left = (centre_x - half_width, top_y + lid_half_height)
    right = (centre_x + half_width, top_y + lid_half_height)
    front = (centre_x, top_y + 2 * lid_half_height)
    return (top, left, front, right, (left[0], left[1] + side_height),
            (front[0], front[1] + side_height), (right[0], right[1] + side_height))


def badge_layers(size):
    """A red disc with a white cross, cut free of the box by a transparent gap."""
    # Below 48 pixels the badge grows a little and its cross reaches further
    # out, since the badge is what has to be recognised there.
    small = max(0.0, min(1.0, (48 - size) / 32))
    radius = 0.27 + 0.01 * small
    # Centred on a pixel and with arms a whole number of pixels long, so the
    # diagonals run through pixel centres and meet in a single middle pixel.
    centre = (on_pixel_centre(0.69, size),) * 2
    arm = round((0.40 + 0.08 * small) * radius * size) / size
    cross_width = SMALL_CROSS_WIDTH_PIXELS.get(size, 0.075 * size) / size
    gap = at_least_pixels(0.03, size, 0.75)
    rim = at_least_pixels(0.025, size, 1.0)

    cx, cy = centre
    cross = union(segment((cx - arm, cy - arm), (cx + arm, cy + arm), cross_width),
                  segment((cx - arm, cy + arm), (cx + arm, cy - arm), cross_width))
    return [
        (circle(centre, radius + gap), None, "erase"),
        (circle(centre, radius), flat(hex_colour("#7c0c0c")), "paint"),
        (circle(centre, radius - rim),
         linear_gradient((cx - 0.2, cy - 0.2), hex_colour("#f8402e"),
                         (cx + 0.2, cy + 0.2), hex_colour("#e01c1c")), "paint"),
        (cross, flat(hex_colour("#ffffff")), "paint"),
    ]


def on_pixel_centre(units, size):
    return (math.floor(units * size) + 0.5) / size


def midpoint(a, b):
    return ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)


def band(start, end, half_width):
    """Corners of a strip from start to end, half_width across."""
    hx, hy = half_width
    return [(start[0] - hx, start[1] - hy), (start[0] + hx, start[1] + hy),
            (end[0] + hx, end[1] + hy), (end[0] - hx, end[1] - hy)]


# ---------------------------------------------------------------- rendering

def render(size):
    """Returns size*size straight-alpha (r, g, b, a) byte tuples, top row first."""
    layers = describe_picture(size)
    pixels = []
    for row in range(size):
        y = (row + 0.5) / size
        for column in range(size):
            x = (column + 0.5) / size
            pixels.append(shade_pixel(layers, x, y, size))
    return pixels


def shade_pixel(layers, x, y, size):
    # Premultiplied accumulation, so antialiased edges blend correctly.
    red = green = blue = alpha = 0.0
    for shape, paint, mode in layers:
        # Coverage of a one-pixel box filter, estimated from the distance.
        coverage = max(0.0, min(1.0, 0.5 - shape(x, y) * size))
        if coverage == 0.0:
            continue
        keep = 1.0 - coverage
        if mode == "erase":
            red, green, blue, alpha = red * keep, green * keep, blue * keep, alpha * keep
            continue
        r, g, b = paint(x, y)
        red = r * coverage + red * keep
        green = g * coverage + green * keep
        blue = b * coverage + blue * keep
        alpha = coverage + alpha * keep
    return unpremultiply(red, green, blue, alpha)


def unpremultiply(red, green, blue, alpha):
    a = round(alpha * 255)
    if a == 0:
        return (0, 0, 0, 0)
    return tuple(min(255, round(c / alpha)) for c in (red, green, blue)) + (a,)


# ---------------------------------------------------------------- palettes

def vga_palette():
    """The sixteen standard Windows colours, in their usual order."""
    return [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
            (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
            (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
            (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def median_cut_palette(colour_counts, entries=256):
    """A palette fitted to the picture's own colours.

    Repeatedly halves the group of colours that spans the widest channel
    range (weighted by how many pixels it covers), then averages each group.
    """
    groups = [list(colour_counts.items())]
    while len(groups) < entries:
        splittable = [g for g in groups if len(g) > 1]
        if not splittable:
            break
        group = max(splittable, key=group_spread)
        groups.remove(group)
        groups.extend(split_at_median(group))
    palette = [group_average(g) for g in groups]
    return palette + [(0, 0, 0)] * (entries - len(palette))


def channel_ranges(group):
    return [max(c[k] for c, _ in group) - min(c[k] for c, _ in group) for k in range(3)]


def group_spread(group):
    pixels = sum(n for _, n in group)
    return max(channel_ranges(group)) * math.sqrt(pixels)


def split_at_median(group):
    ranges = channel_ranges(group)
    channel = ranges.index(max(ranges))
    group = sorted(group, key=lambda item: item[0][channel])
    half, seen = sum(n for _, n in group) / 2, 0
    for cut, (_, n) in enumerate(group[:-1], 1):
        seen += n
        if seen >= half:
            break
    return group[:cut], group[cut:]


def group_average(group):
    pixels = sum(n for _, n in group)
    return tuple(round(sum(c[k] * n for c, n in group) / pixels) for k in range(3))


def nearest_colour_mapper(palette):
    cache = {}
    palette_lab = [srgb_to_lab(c) for c in palette]

    def nearest(colour):
        if colour not in cache:
            lab = srgb_to_lab(colour)
            cache[colour] = min(range(len(palette)),
                                key=lambda i: squared_distance(lab, palette_lab[i]))
        return cache[colour]
    return nearest


def squared_distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b))


def srgb_to_lab(colour):
    """CIELAB (D65), where distances follow what the eye sees.

    Plain RGB distance would turn the cardboard browns grey; in Lab they
    keep their hue and become olive, as in classic 16-colour icons.
    """
    linear = [linear_channel(c / 255) for c in colour]
    x = (0.4124 * linear[0] + 0.3576 * linear[1] + 0.1805 * linear[2]) / 0.95047
    y = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    z = (0.0193 * linear[0] + 0.1192 * linear[1] + 0.9505 * linear[2]) / 1.08883
    fx, fy, fz = (lab_curve(v) for v in (x, y, z))
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def linear_channel(value):
    return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4


def lab_curve(value):
    return value ** (1 / 3) if value > 216 / 24389 else (24389 / 27 * value + 16) / 116


# ---------------------------------------------------------------- DIB images

def row_stride(width, bits_per_pixel):
    """Bytes in one bitmap row, padded to a 4-byte boundary."""
    return (width * bits_per_pixel + 31) // 32 * 4


def is_transparent(pixel):
    return pixel[3] <= MASK_ALPHA_THRESHOLD


def bottom_up_rows(pixels, size):
    return [pixels[row * size:(row + 1) * size] for row in reversed(range(size))]


def and_mask(pixels, size):
    """1-bpp mask, 1 where the screen shows through."""
    stride = row_stride(size, 1)
    data = bytearray()
    for row in bottom_up_rows(pixels, size):
        line = bytearray(stride)
        for column, pixel in enumerate(row):
            if is_transparent(pixel):
                line[column // 8] |= 0x80 >> (column % 8)
        data += line
    return bytes(data)


def indexed_bitmap(pixels, size, bits_per_pixel, palette):
    """Palette indices packed high nibble first for 4 bpp, transparent pixels as 0."""
    nearest = nearest_colour_mapper(palette)
    stride = row_stride(size, bits_per_pixel)
    data = bytearray()
    for row in bottom_up_rows(pixels, size):
        indices = [0 if is_transparent(p) else nearest(p[:3]) for p in row]
        if bits_per_pixel == 4:
            indices += [0] * (len(indices) % 2)
            line = bytes(indices[i] << 4 | indices[i + 1] for i in range(0, len(indices), 2))
        else:
            line = bytes(indices)
        data += line + bytes(stride - len(line))
    return bytes(data)


def bgra_bitmap(pixels, size):
    data = bytearray()
    for row in bottom_up_rows(pixels, size):
        for r, g, b, a in row:
            data += bytes((b, g, r, a))
    return bytes(data)


def bitmap_info_header(size, bits_per_pixel, image_bytes):
    # Icons store the XOR bitmap and the AND mask stacked, hence twice the height.
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits_per_pixel,
                       0, image_bytes, 0, 0, 0, 0)


def rgbquads(palette):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in palette)


def dib_image_bytes(size, bits_per_pixel):
    """Header, colour table, XOR bitmap and AND mask of one uncompressed image."""
    colour_table = 4 << bits_per_pixel if bits_per_pixel <= 8 else 0
    return 40 + colour_table + (row_stride(size, bits_per_pixel) + row_stride(size, 1)) * size


def dib_icon_image(pixels, size, bits_per_pixel, palette=None):
    if bits_per_pixel == 32:
        colour_table, xor = b"", bgra_bitmap(pixels, size)
    else:
        colour_table = rgbquads(palette)
        xor = indexed_bitmap(pixels, size, bits_per_pixel, palette)
    mask = and_mask(pixels, size)
    assert len(xor) == row_stride(size, bits_per_pixel) * size
    assert len(mask) == row_stride(size, 1) * size
    header = bitmap_info_header(size, bits_per_pixel, len(xor) + len(mask))
    return header + colour_table + xor + mask


# ---------------------------------------------------------------- PNG image

def png_chunk(kind, body):
    crc = zlib.crc32(kind + body) & 0xFFFFFFFF
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)


def filtered_scanlines(pixels, size):
    """Each row with the PNG filter that leaves the smallest residues."""
    out = bytearray()
    previous = bytes(size * 4)
    for row in range(size):
        line = bytes(c for pixel in pixels[row * size:(row + 1) * size] for c in pixel)
        candidates = [apply_png_filter(kind, line, previous) for kind in range(5)]
        best = min(range(5), key=lambda k: sum(min(v, 256 - v) for v in candidates[k]))
        out.append(best)
        out += candidates[best]
        previous = line
    return bytes(out)


def apply_png_filter(kind, line, previous, bytes_per_pixel=4):
    out = bytearray(len(line))
    for i, value in enumerate(line):
        left = line[i - bytes_per_pixel] if i >= bytes_per_pixel else 0
        up = previous[i]
        upper_left = previous[i - bytes_per_pixel] if i >= bytes_per_pixel else 0
        if kind == 0:
            predicted = 0
        elif kind == 1:
            predicted = left
        elif kind == 2:
            predicted = up
        elif kind == 3:
            predicted = (left + up) // 2
        else:
            predicted = paeth(left, up, upper_left)
        out[i] = (value - predicted) & 0xFF
    return out


def paeth(left, up, upper_left):
    estimate = left + up - upper_left
    distances = abs(estimate - left), abs(estimate - up), abs(estimate - upper_left)
    if distances[0] <= distances[1] and distances[0] <= distances[2]:
        return left
    return up if distances[1] <= distances[2] else upper_left


def png_image(pixels, size, file_bytes):
    """An RGBA PNG padded to exactly file_bytes with a comment."""
    signature = b"\x89PNG\r\n\x1a\n"
    header = png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data = png_chunk(b"IDAT", zlib.compress(filtered_scanlines(pixels, size), 9))
    end = png_chunk(b"IEND", b"")

    # The icon directory gives this image a fixed size; the comment takes up
    # whatever the compressed picture leaves over.
    comment = (b"UninstallPellimor icon: a cardboard box with a red remove badge, "
               b"drawn by res/draw_icon.py and padded with spaces to its place in the icon.")
    fixed = len(signature) + len(header) + len(data) + len(end) + 12 + len(b"Comment\0")
    room = file_bytes - fixed
    assert room >= len(comment), "picture compresses too large for its slot"
    text = png_chunk(b"tEXt", b"Comment\0" + comment + b" " * (room - len(comment)))

    png = signature + header + text + data + end
    assert len(png) == file_bytes
    return png


# ---------------------------------------------------------------- icon file

def icon_file(images):
    """ICONDIR, its entries, then the images back to back."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, bodies = b"", b""
    for size, bits_per_pixel, body in images:
        stored_size = 0 if size == 256 else size  # a byte cannot hold 256
        colour_count = 16 if bits_per_pixel == 4 else 0
        entries += struct.pack("<BBBBHHII", stored_size, stored_size, colour_count, 0,
                               1, bits_per_pixel, len(body), offset)
        offset += len(body)
        bodies += body
    return directory + entries + bodies


def opaque_colour_counts(pixel_lists):
    counts = {}
    for pixels in pixel_lists:
        for pixel in pixels:
            if not is_transparent(pixel):
                counts[pixel[:3]] = counts.get(pixel[:3], 0) + 1
    return counts


def build_icon():
    rendered = {size: render(size) for size in sorted({size for size, _, _ in ICON_IMAGES})}
    # One 256-colour palette serves all 256-colour images, fitted to the
    # sizes that use it.
    sizes_256 = [size for size, bits, _ in ICON_IMAGES if bits == 8]
    palettes = {4: vga_palette(),
                8: median_cut_palette(opaque_colour_counts(rendered[s] for s in sizes_256))}
    images = []
    for size, bits_per_pixel, expected_bytes in ICON_IMAGES:
        if size == 256:
            body = png_image(rendered[size], size, expected_bytes)
        else:
            assert dib_image_bytes(size, bits_per_pixel) == expected_bytes, (size, bits_per_pixel)
            body = dib_icon_image(rendered[size], size, bits_per_pixel, palettes.get(bits_per_pixel))
        assert len(body) == expected_bytes, (size, bits_per_pixel, len(body))
        images.append((size, bits_per_pixel, body))
    return icon_file(images)


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "UninstallPellimor.ico")
    path = sys.argv[1] if len(sys.argv) > 1 else default
    with open(path, "wb") as out:
        out.write(build_icon())


if __name__ == "__main__":
    main()
