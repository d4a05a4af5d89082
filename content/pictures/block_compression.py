"""Block-compressed pictures: 4 x 4 texels a block, as the driver samples them without unpacking them first.

DXT1 (BC1) keeps a block in 8 bytes: two 5:6:5 colours and a 2-bit index a texel into the four colours on the line
between them. DXT5 (BC3) adds 8 bytes of alpha: two 8-bit ends and a 3-bit index a texel. The fit of each block is
along the principal axis of its colours, refined by least squares over the indices it gives, and the ends are rounded
as the decoder widens them. Pictures are written as KTX 1.1 files, rows from the bottom up as GL reads them, with the
orientation said in the file so that a viewer shows them the right way up.
"""

import struct

import numpy as np

DXT1 = 0x83F1  # GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
DXT5 = 0x83F3  # GL_COMPRESSED_RGBA_S3TC_DXT5_EXT
GL_RGBA = 0x1908
KTX_IDENTIFIER = b"\xabKTX 11\xbb\r\n\x1a\n"
ORIENTATION = (b"KTXorientation", b"S=r,T=u")
REFINEMENTS = 3
# Four-colour blocks: an index's weight of the first end.
COLOUR_WEIGHTS = np.array([1, 0, 2 / 3, 1 / 3])


def _blocks(pixels):
    """(rows of blocks, blocks a row, 16, channels) from rows listed from the bottom up; edges repeated to fill."""
    height, width = pixels.shape[:2]
    padded = np.pad(pixels, ((0, -height % 4), (0, -width % 4), (0, 0)), mode="edge")
    rows, columns = padded.shape[0] // 4, padded.shape[1] // 4
    return padded.reshape(rows, 4, columns, 4, -1).swapaxes(1, 2).reshape(rows, columns, 16, -1)


def _widened(ends):
    """5:6:5 colours, as the decoder reads them, in 0 to 255."""
    red, green, blue = (ends >> 11) & 31, (ends >> 5) & 63, ends & 31
    return np.stack([(red << 3) | (red >> 2), (green << 2) | (green >> 4), (blue << 3) | (blue >> 2)], -1).astype(float)


def _packed(colours):
    """The nearest 5:6:5 colour of each float colour."""
    colours = np.clip(colours, 0, 255)
    red = np.rint(colours[..., 0] * 31 / 255).astype(np.uint16)
    green = np.rint(colours[..., 1] * 63 / 255).astype(np.uint16)
    blue = np.rint(colours[..., 2] * 31 / 255).astype(np.uint16)
    return (red << 11) | (green << 5) | blue


def _palette(first, second):
    a, b = _widened(first), _widened(second)
    return np.stack([a, b, (2 * a + b) / 3, (a + 2 * b) / 3], -2)


def _nearest(texels, palette):
    """Each texel's index into its block's palette, and the block's squared error."""
    distances = ((texels[..., :, None, :] - palette[..., None, :, :]) ** 2).sum(-1)
    indices = distances.argmin(-1)
    return indices, np.take_along_axis(distances, indices[..., None], -1)[..., 0].sum(-1)


def _least_squares_ends(texels, weights, counted=1.0):
    """The two ends that best give the texels as weights * first + (1 - weights) * second, over the counted ones."""
    w, v, c = weights[..., None], 1 - weights[..., None], np.broadcast_to(counted, weights.shape)[..., None]
    aa, bb, ab = (c * w * w).sum(-2), (c * v * v).sum(-2), (c * w * v).sum(-2)
    ax, bx = (c * w * texels).sum(-2), (c * v * texels).sum(-2)
    determinant = aa * bb - ab * ab
    singular = np.abs(determinant) < 1e-9
    safe = np.where(singular, 1, determinant)
    # All on one index: both ends at their mean.
    mean = (c * texels).sum(-2) / np.maximum(c.sum(-2), 1e-9)
    return (np.where(singular, mean, (ax * bb - bx * ab) / safe),
            np.where(singular, mean, (bx * aa - ax * ab) / safe))


def _single_colour_ends(bits):
    """For each byte, the two ends of that many bits whose point a third of the way from the first gives it most
    nearly, and the nearer together of equals: a flat colour, as a panel's stretched middle is, then keeps its hue."""
    ends = np.arange(1 << bits)
    widened = (ends << (8 - bits)) | (ends >> (2 * bits - 8))
    third = (2 * widened[:, None] + widened[None, :]) / 3
    cost = np.abs(third[None] - np.arange(256)[:, None, None]) * 64 + np.abs(ends[:, None] - ends[None, :])[None]
    best = cost.reshape(256, -1).argmin(-1)
    return best // len(ends), best % len(ends)


SINGLE_RED_BLUE, SINGLE_GREEN = _single_colour_ends(5), _single_colour_ends(6)


def _single_colour_fit(texels):
    """Ends and indices that give every texel the block's mean colour as nearly as 5:6:5 ends allow."""
    mean = np.clip(np.rint(texels.mean(-2)), 0, 255).astype(int)
    tables = (SINGLE_RED_BLUE, SINGLE_GREEN, SINGLE_RED_BLUE)
    first = [tables[channel][0][mean[..., channel]] for channel in range(3)]
    second = [tables[channel][1][mean[..., channel]] for channel in range(3)]
    pack = lambda ends: ((ends[0] << 11) | (ends[1] << 5) | ends[2]).astype(np.uint16)
    return pack(first), pack(second), np.full(texels.shape[:-1], 2)


def _colour_blocks(texels):
    """8-byte four-colour blocks for (..., 16, 3) float texels."""
    mean = texels.mean(-2, keepdims=True)
    centred = texels - mean
    covariance = np.einsum("...ni,...nj->...ij", centred, centred)
    axis = texels.max(-2) - texels.min(-2) + 1e-3
    for _ in range(8):
        axis = np.einsum("...ij,...j->...i", covariance, axis)
        axis /= np.maximum(np.linalg.norm(axis, axis=-1, keepdims=True), 1e-12)
    along = (centred * axis[..., None, :]).sum(-1)
    first = mean[..., 0, :] + along.max(-1)[..., None] * axis
    second = mean[..., 0, :] + along.min(-1)[..., None] * axis
    best_first, best_second = _packed(first), _packed(second)
    best_indices, best_error = _nearest(texels, _palette(best_first, best_second))
    for _ in range(REFINEMENTS):
        first, second = _least_squares_ends(texels, COLOUR_WEIGHTS[best_indices])
        packed_first, packed_second = _packed(first), _packed(second)
        indices, error = _nearest(texels, _palette(packed_first, packed_second))
        better = error < best_error
        best_first = np.where(better, packed_first, best_first)
        best_second = np.where(better, packed_second, best_second)
        best_indices = np.where(better[..., None], indices, best_indices)
        best_error = np.minimum(error, best_error)
    flat_first, flat_second, flat_indices = _single_colour_fit(texels)
    flat_colours = np.take_along_axis(_palette(flat_first, flat_second), flat_indices[..., None], -2)
    flat_error = ((texels - flat_colours) ** 2).sum((-1, -2))
    better = flat_error < best_error
    best_first = np.where(better, flat_first, best_first)
    best_second = np.where(better, flat_second, best_second)
    best_indices = np.where(better[..., None], flat_indices, best_indices)
    # The decoder takes a block whose first end is not the greater for one of three colours and a clear texel in
    # DXT1, so the ends are put the other way round where need be, and a block of one colour reads its first.
    swap = best_first < best_second
    best_first, best_second = np.where(swap, best_second, best_first), np.where(swap, best_first, best_second)
    best_indices = np.where(swap[..., None], np.array([1, 0, 3, 2])[best_indices], best_indices)
    best_indices = np.where((best_first == best_second)[..., None], 0, best_indices)
    bits = (best_indices.astype(np.uint32) << (2 * np.arange(16, dtype=np.uint32))).sum(-1, dtype=np.uint32)
    return _pack_fields(best_first, best_second, bits)


def _pack_fields(first, second, bits):
    out = np.empty(first.shape + (8,), np.uint8)
    out[..., 0:2] = first[..., None].view(np.uint8).reshape(first.shape + (2,))
    out[..., 2:4] = second[..., None].view(np.uint8).reshape(second.shape + (2,))
    out[..., 4:8] = bits[..., None].view(np.uint8).reshape(bits.shape + (4,))
    return out


def _alpha_palettes(first, second):
    """The eight alphas of each block for its two ends, in either of the decoder's modes."""
    a, b = first.astype(float)[..., None], second.astype(float)[..., None]
    eight = np.concatenate([a, b] + [((7 - i) * a + i * b) / 7 for i in range(1, 7)], -1)
    six = np.concatenate([a, b] + [((5 - i) * a + i * b) / 5 for i in range(1, 5)] + [0 * a, 0 * a + 255], -1)
    return np.where((first > second)[..., None], eight, six)


def _alpha_fit(alphas, first, second):
    palette = _alpha_palettes(first, second)
    distances = (alphas[..., :, None] - palette[..., None, :]) ** 2
    indices = distances.argmin(-1)
    return indices, np.take_along_axis(distances, indices[..., None], -1)[..., 0].sum(-1)


def _alpha_blocks(alphas):
    """8-byte alpha blocks for (..., 16) alphas of 0 to 255."""
    alphas = alphas.astype(float)
    high, low = alphas.max(-1), alphas.min(-1)
    # Eight steps between the extremes, or six between those inside and exact 0 and 255.
    inside = (alphas > 0) & (alphas < 255)
    inner_low = np.where(inside, alphas, 255).min(-1)
    inner_high = np.where(inside, alphas, 0).max(-1)
    some_inside = inner_low <= inner_high
    inner_low, inner_high = np.where(some_inside, inner_low, 0), np.where(some_inside, inner_high, 255)
    candidates = [(high, low), (inner_low, inner_high)]
    best = None
    for first, second in candidates:
        first, second = first.astype(np.uint8), second.astype(np.uint8)
        for _ in range(2):
            indices, error = _alpha_fit(alphas, first, second)
            if best is None:
                best = [first, second, indices, error]
            else:
                better = error < best[3]
                best = [np.where(better, first, best[0]), np.where(better, second, best[1]),
                        np.where(better[..., None], indices, best[2]), np.minimum(error, best[3])]
            first, second = _refined_alpha_ends(alphas, indices, first, second)
    first, second, indices, _ = best
    bits = (indices.astype(np.uint64) << (3 * np.arange(16, dtype=np.uint64))).sum(-1, dtype=np.uint64)
    out = np.empty(first.shape + (8,), np.uint8)
    out[..., 0], out[..., 1] = first, second
    out[..., 2:8] = bits[..., None].view(np.uint8).reshape(bits.shape + (8,))[..., :6]
    return out


def _refined_alpha_ends(alphas, indices, first, second):
    """Least-squares ends for the texels whose indices lie between them, kept in the mode that the ends were in."""
    eight = first > second
    # Each index's weight of the first end; the six-step mode's exact 0 and 255 (-1) do not pull the ends.
    share = np.where(eight[..., None], np.array([7, 0, 6, 5, 4, 3, 2, 1]) / 7, np.array([5, 0, 4, 3, 2, 1, -5, -5]) / 5)
    weights = np.take_along_axis(share, indices, -1)
    counted = (weights >= 0).astype(float)
    a, b = _least_squares_ends(alphas[..., None], np.maximum(weights, 0), counted)
    a, b = np.clip(np.rint(a[..., 0]), 0, 255).astype(np.uint8), np.clip(np.rint(b[..., 0]), 0, 255).astype(np.uint8)
    same_mode = np.where(eight, a > b, a <= b)
    return np.where(same_mode, a, first), np.where(same_mode, b, second)


def encode(pixels, format):
    """The blocks of an RGBA picture (uint8, rows from the bottom up) in DXT1 (opaque) or DXT5, as bytes."""
    blocks = _blocks(np.asarray(pixels))
    colours = _colour_blocks(blocks[..., :3].astype(float))
    if format == DXT1:
        return colours.tobytes()
    return np.concatenate([_alpha_blocks(blocks[..., 3]), colours], -1).tobytes()


def _key_values():
    key, value = ORIENTATION
    entry = key + b"\0" + value + b"\0"
    return struct.pack("<I", len(entry)) + entry + b"\0" * (-len(entry) % 4)


def ktx(levels, width, height, format):
    """A KTX 1.1 file of the levels' bytes, the picture first and each smaller one after."""
    key_values = _key_values()
    header = struct.pack("<13I", 0x04030201, 0, 1, 0, format, GL_RGBA, width, height, 0, 0, 1, len(levels),
                         len(key_values))
    body = b"".join(struct.pack("<I", len(level)) + level + b"\0" * (-len(level) % 4) for level in levels)
    return KTX_IDENTIFIER + header + key_values + body


def halved(pixels):
    """Half as wide and high, each texel the mean of the four it covers, as the game makes a mip level."""
    height, width = pixels.shape[:2]
    rows, columns = max(height // 2, 1), max(width // 2, 1)
    y = np.minimum(np.arange(rows * 2), height - 1)
    x = np.minimum(np.arange(columns * 2), width - 1)
    quads = pixels[y][:, x].astype(np.uint32).reshape(rows, 2, columns, 2, -1)
    return ((quads.sum((1, 3)) + 2) // 4).astype(np.uint8)


def save(path, pixels, format, mip_levels=False):
    """Writes a picture given top row first, as an image library holds it, to a KTX file; with every mip level down
    to a texel if asked for."""
    level = np.ascontiguousarray(np.asarray(pixels)[::-1])
    height, width = level.shape[:2]
    levels = [encode(level, format)]
    while mip_levels and level.shape[:2] != (1, 1):
        level = halved(level)
        levels.append(encode(level, format))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(ktx(levels, width, height, format))
