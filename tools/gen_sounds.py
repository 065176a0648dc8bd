#!/usr/bin/env python3
"""Synthesises the game's short sound effects into data/sounds/ as 16-bit mono WAV files.

The output is checked in; run this again only to change a sound. Everything is seeded, so
the same script always writes the same bytes. Standard library only.

    python3 tools/gen_sounds.py [output-folder]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


class Noise:
    """A small seeded linear congruential generator: white noise in [-1, 1]."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def __call__(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def envelope(t, attack, decay):
    """Linear attack then exponential decay; t, attack and decay in seconds."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def samples(duration):
    return [i / RATE for i in range(int(duration * RATE))]


def sweep(f0, f1, duration, attack, decay, shape=math.sin):
    out, phase = [], 0.0
    for t in samples(duration):
        f = f0 + (f1 - f0) * (t / duration)
        phase += 2 * math.pi * f / RATE
        out.append(shape(phase) * envelope(t, attack, decay))
    return out


def square(phase):
    return 1.0 if math.sin(phase) >= 0 else -1.0


def noise_burst(duration, attack, decay, seed, lowpass=1.0):
    rnd, out, y = Noise(seed), [], 0.0
    for t in samples(duration):
        y += lowpass * (rnd() - y)
        out.append(y * envelope(t, attack, decay))
    return out


def mix(*tracks, offsets=None):
    offsets = offsets or [0.0] * len(tracks)
    length = max(int(o * RATE) + len(tr) for tr, o in zip(tracks, offsets))
    out = [0.0] * length
    for tr, o in zip(tracks, offsets):
        start = int(o * RATE)
        for i, v in enumerate(tr):
            out[start + i] += v
    return out


def gain(track, g):
    return [v * g for v in track]


def tone(freq, duration, attack, decay, shape=math.sin):
    return sweep(freq, freq, duration, attack, decay, shape)


def engine_loop(duration, firing_hz, seed):
    # A small two-stroke engine: a noise crack at every firing, low-passed into a putter.
    rnd, out, y = Noise(seed), [], 0.0
    for t in samples(duration):
        y += 0.35 * (rnd() - y)
        phase = (t * firing_hz) % 1.0
        out.append(y * math.exp(-phase * 6.0) * 2.5)
    return out


def buzz_tone(duration):
    """An electric buzz: a 120 Hz square with its crackling upper tones, fading out."""
    return mix(tone(120, duration, 0.002, duration / 2, square), gain(tone(360, duration, 0.002, duration / 3, square), 0.5))


def whoosh(duration, seed):
    # Noise through a low-pass whose cut-off rises then falls, under a hump envelope.
    rnd, out, y = Noise(seed), [], 0.0
    for t in samples(duration):
        x = t / duration
        cut = 0.02 + 0.25 * math.sin(math.pi * x)
        y += cut * (rnd() - y)
        out.append(y * math.sin(math.pi * x) ** 2 * 2.5)
    return out


SOUNDS = {
    # Interface
    "ButtonClick": lambda: mix(gain(tone(1800, 0.04, 0.001, 0.008), 0.6),
                               gain(noise_burst(0.02, 0.0005, 0.004, 7, 0.6), 0.3)),
    "PanelOpen": lambda: gain(sweep(400, 900, 0.15, 0.01, 0.08), 0.5),
    "PanelClose": lambda: gain(sweep(900, 400, 0.15, 0.01, 0.08), 0.5),
    "Refuse": lambda: gain(tone(140, 0.25, 0.005, 0.2, square), 0.25),
    # Pickups and rewards
    "CoinDrop": lambda: mix(gain(tone(1319, 0.08, 0.002, 0.05, square), 0.18),
                              gain(tone(1976, 0.3, 0.002, 0.12, square), 0.18), offsets=[0, 0.07]),
    "CoinInsert": lambda: mix(gain(noise_burst(0.05, 0.001, 0.01, 11, 0.8), 0.4),
                              gain(tone(2400, 0.12, 0.001, 0.04), 0.35), offsets=[0, 0.03]),
    "DiamondDrop": lambda: mix(*[gain(tone(f, 0.35, 0.002, 0.12), 0.25)
                                   for f in (1568, 2093, 2637, 3136)],
                                 offsets=[0, 0.05, 0.1, 0.15]),
    "Revive": lambda: mix(gain(sweep(523, 784, 0.2, 0.01, 0.1), 0.4),
                               gain(sweep(659, 1047, 0.3, 0.01, 0.15), 0.35), offsets=[0, 0.12]),
    "Fanfare": lambda: mix(*[gain(tone(f, 0.25, 0.005, 0.1, square), 0.14)
                             for f in (523, 659, 784, 1047)],
                           offsets=[0, 0.1, 0.2, 0.3]),
    "RewardCollect": lambda: mix(*[gain(tone(f, 0.18, 0.003, 0.08), 0.3) for f in (880, 1109, 1319)],
                                 offsets=[0, 0.06, 0.12]),
    "NewObjective": lambda: mix(gain(tone(784, 0.3, 0.005, 0.15), 0.35),
                                gain(tone(1175, 0.4, 0.005, 0.2), 0.35), offsets=[0, 0.15]),
    # Hits and weapons
    "HitSoft": lambda: mix(gain(sweep(180, 60, 0.18, 0.002, 0.05), 0.8),
                           gain(noise_burst(0.08, 0.001, 0.02, 3, 0.3), 0.4)),
    "HitHard": lambda: mix(gain(sweep(140, 40, 0.3, 0.001, 0.08), 0.9),
                           gain(noise_burst(0.15, 0.001, 0.04, 5, 0.5), 0.6)),
    "Slash": lambda: mix(gain(whoosh(0.22, 17), 0.7),
                         gain(noise_burst(0.06, 0.001, 0.02, 19, 0.9), 0.3), offsets=[0, 0.15]),
    "Whoosh": lambda: gain(whoosh(0.35, 23), 0.8),
    "Clang": lambda: mix(*[gain(tone(f, 0.6, 0.001, 0.2), 0.2) for f in (620, 1130, 1710, 2390)],
                         gain(noise_burst(0.03, 0.0005, 0.01, 29, 0.9), 0.3)),
    "Thud": lambda: mix(gain(sweep(90, 45, 0.25, 0.002, 0.07), 0.9),
                        gain(noise_burst(0.1, 0.001, 0.03, 31, 0.15), 0.5)),
    "Splat": lambda: mix(gain(noise_burst(0.25, 0.002, 0.07, 37, 0.25), 0.7),
                         gain(sweep(300, 80, 0.12, 0.002, 0.04), 0.4)),
    "Pop": lambda: gain(sweep(900, 250, 0.08, 0.001, 0.025), 0.7),
    "BoneBreak0": lambda: mix(gain(noise_burst(0.09, 0.0005, 0.02, 47, 0.95), 0.8),
                              gain(sweep(400, 120, 0.08, 0.001, 0.03), 0.4)),
    "BoneBreak1": lambda: mix(gain(noise_burst(0.06, 0.0005, 0.015, 53, 0.9), 0.7),
                              gain(noise_burst(0.08, 0.0005, 0.02, 59, 0.95), 0.7), offsets=[0, 0.05]),
    "DramaticKill": lambda: mix(gain(sweep(60, 30, 1.2, 0.005, 0.5), 0.9),
                                gain(noise_burst(0.8, 0.002, 0.25, 61, 0.2), 0.8),
                                gain(sweep(1200, 200, 0.5, 0.005, 0.2, square), 0.1)),
    "Explosion": lambda: mix(gain(noise_burst(1.0, 0.003, 0.3, 41, 0.12), 1.0),
                             gain(sweep(80, 30, 0.6, 0.003, 0.2), 0.7)),
    "Splash": lambda: gain(noise_burst(0.5, 0.01, 0.15, 43, 0.5), 0.6),
    # Guns
    "GunShot": lambda: mix(gain(noise_burst(0.18, 0.0005, 0.04, 71, 0.7), 0.9),
                           gain(sweep(220, 60, 0.12, 0.0005, 0.03), 0.6)),
    "ShotgunBlast": lambda: mix(gain(noise_burst(0.35, 0.0005, 0.08, 73, 0.45), 1.0),
                                gain(sweep(160, 40, 0.25, 0.0005, 0.06), 0.7)),
    "ChainGunShot": lambda: mix(gain(noise_burst(0.07, 0.0003, 0.015, 79, 0.8), 0.8),
                                gain(sweep(300, 120, 0.05, 0.0003, 0.015, square), 0.15)),
    "FlakBlast": lambda: mix(gain(noise_burst(0.4, 0.001, 0.1, 83, 0.3), 1.0),
                             gain(sweep(120, 35, 0.3, 0.001, 0.08), 0.8)),
    "BBShot": lambda: mix(gain(noise_burst(0.05, 0.0005, 0.01, 89, 0.9), 0.5),
                          gain(sweep(1400, 700, 0.04, 0.0005, 0.01), 0.3)),
    "FlameLoop": lambda: gain(noise_burst(0.45, 0.03, 0.6, 97, 0.08), 0.8),
    "Reload": lambda: mix(gain(noise_burst(0.04, 0.0005, 0.01, 101, 0.9), 0.6),
                          gain(tone(900, 0.05, 0.0005, 0.015, square), 0.15),
                          gain(noise_burst(0.05, 0.0005, 0.012, 103, 0.9), 0.6), offsets=[0, 0.01, 0.16]),
    "ReloadDone": lambda: mix(gain(tone(1300, 0.06, 0.0005, 0.02, square), 0.2),
                              gain(noise_burst(0.04, 0.0005, 0.01, 107, 0.95), 0.6)),
    "ShellDrop": lambda: mix(*[gain(tone(f, 0.18, 0.001, 0.05), 0.18) for f in (2900, 4100, 5300)],
                             offsets=[0, 0.004, 0.009]),
    "BulletHit": lambda: mix(gain(noise_burst(0.08, 0.0005, 0.02, 109, 0.6), 0.8),
                             gain(sweep(500, 150, 0.06, 0.0005, 0.02), 0.5)),
    # The held weapons: each has its own strike, and the pipe its burst.
    "BladeHit": lambda: mix(gain(whoosh(0.12, 113), 0.6),
                            gain(noise_burst(0.05, 0.0005, 0.012, 127, 0.95), 0.5),
                            *[gain(tone(f, 0.25, 0.001, 0.06), 0.12) for f in (2630, 3720)],
                            gain(sweep(160, 70, 0.12, 0.001, 0.04), 0.5), offsets=[0, 0.1, 0.1, 0.1, 0.1]),
    "BladeDraw": lambda: mix(gain(sweep(1800, 3400, 0.25, 0.01, 0.1), 0.12),
                             gain(noise_burst(0.25, 0.01, 0.08, 131, 0.7), 0.25)),
    "PipeBonk": lambda: mix(*[gain(tone(f, 0.45, 0.001, d), 0.22) for f, d in ((410, 0.16), (1130, 0.07), (1890, 0.04))],
                            gain(sweep(150, 60, 0.15, 0.001, 0.05), 0.6),
                            gain(noise_burst(0.03, 0.0005, 0.008, 137, 0.8), 0.3)),
    "PipeBurstLoop": lambda: mix(gain(tone(95, 0.4, 0.01, 0.5, square), 0.1),
                                 *[gain(noise_burst(0.05, 0.001, 0.015, 139 + i, 0.9), 0.3) for i in range(5)],
                                 offsets=[0, 0.0, 0.08, 0.16, 0.24, 0.32]),
    "PlankWhack": lambda: mix(gain(sweep(220, 70, 0.2, 0.001, 0.05), 0.8),
                              gain(noise_burst(0.07, 0.0005, 0.015, 151, 0.6), 0.6),
                              gain(tone(640, 0.08, 0.001, 0.02), 0.15)),
    "PlankAttach": lambda: mix(gain(sweep(300, 160, 0.08, 0.001, 0.025), 0.6),
                               gain(sweep(300, 160, 0.08, 0.001, 0.025), 0.5),
                               gain(sweep(180, 260, 0.3, 0.05, 0.2, square), 0.05), offsets=[0, 0.11, 0.2]),
    "ToolDrop": lambda: mix(gain(sweep(500, 200, 0.08, 0.001, 0.02), 0.4),
                            gain(noise_burst(0.04, 0.0005, 0.01, 157, 0.5), 0.3)),
    "ImpactPuff": lambda: gain(noise_burst(0.12, 0.002, 0.03, 163, 0.2), 0.35),
    # The chainsaw: three rips of the starter cord, the two-stroke engine loop, the chain biting,
    # the engine dying.
    "ChainsawCord": lambda: mix(*[gain(sweep(240, 620, 0.14, 0.005, 0.06, square), 0.12) for _ in range(3)],
                                *[gain(noise_burst(0.1, 0.002, 0.04, 167 + i, 0.5), 0.3) for i in range(3)],
                                offsets=[0, 0.2, 0.4, 0, 0.2, 0.4]),
    "ChainsawEngine": lambda: mix(gain(engine_loop(0.4, 62, 173), 0.35),
                                  gain(tone(124, 0.4, 0.01, 2.0, square), 0.05)),
    "ChainsawCut": lambda: mix(gain(engine_loop(0.3, 118, 179), 0.35),
                               gain(noise_burst(0.3, 0.005, 0.12, 181, 0.95), 0.35),
                               gain(sweep(900, 600, 0.3, 0.01, 0.15, square), 0.05)),
    # The crowbar rings as it strikes; the axe chops.
    "CrowbarClang": lambda: mix(*[gain(tone(f, 0.5, 0.001, d), 0.2) for f, d in ((620, 0.2), (1480, 0.1), (2710, 0.05))],
                                gain(noise_burst(0.03, 0.0005, 0.008, 193, 0.8), 0.35)),
    "AxeChop": lambda: mix(gain(sweep(260, 90, 0.12, 0.001, 0.03), 0.7),
                           gain(noise_burst(0.08, 0.0005, 0.02, 197, 0.7), 0.55),
                           gain(whoosh(0.1, 199), 0.3), offsets=[0.05, 0.05, 0]),
    "ChainsawStop": lambda: mix(gain(sweep(70, 25, 0.6, 0.005, 0.25, square), 0.12),
                                gain(noise_burst(0.5, 0.005, 0.2, 191, 0.3), 0.3)),
    # The breakables: a porcelain smash with ringing chips, and a shard's small clink.
    "PorcelainBreak": lambda: mix(gain(noise_burst(0.35, 0.0005, 0.06, 167, 0.9), 0.7),
                                  *[gain(tone(f, 0.3, 0.001, d), 0.12) for f, d in ((2210, 0.09), (3170, 0.06), (4430, 0.04))],
                                  *[gain(noise_burst(0.04, 0.0005, 0.01, 173 + k, 0.95), 0.3) for k in range(4)],
                                  offsets=[0, 0, 0, 0, 0.05, 0.09, 0.15, 0.22]),
    "ShardClink": lambda: mix(gain(tone(3520, 0.12, 0.0005, 0.03), 0.3),
                              gain(noise_burst(0.03, 0.0005, 0.006, 181, 0.95), 0.3)),
    # Thrown glass, fuses and the vortex: a bottle's bright smash, a fuse's hiss, a rising whirl.
    "GlassBreak": lambda: mix(gain(noise_burst(0.3, 0.0005, 0.05, 229, 0.97), 0.7),
                              *[gain(tone(f, 0.35, 0.001, d), 0.14) for f, d in ((3010, 0.12), (4270, 0.08), (5630, 0.05))],
                              *[gain(noise_burst(0.03, 0.0005, 0.008, 233 + k, 0.98), 0.3) for k in range(3)],
                              offsets=[0, 0, 0, 0, 0.06, 0.13, 0.2]),
    "FuseHiss": lambda: gain(noise_burst(0.6, 0.01, 0.5, 239, 0.9), 0.3),
    "VortexWhirl": lambda: mix(gain(whoosh(0.8, 241), 0.7), gain(sweep(120, 480, 0.8, 0.1, 0.5), 0.2)),
    # Bulbs, pop bottles, the teapot, the pinata, stickers and the balloon bomb.
    "BulbZap": lambda: mix(gain(buzz_tone(0.35), 0.5), gain(noise_burst(0.3, 0.001, 0.1, 251, 0.85), 0.4)),
    "GlassStab": lambda: mix(gain(tone(2900, 0.1, 0.0005, 0.03), 0.3), gain(sweep(300, 120, 0.08, 0.001, 0.02), 0.6)),
    "Fizz": lambda: gain(noise_burst(0.9, 0.05, 0.6, 257, 0.96), 0.35),
    "BottlePop": lambda: mix(gain(sweep(700, 180, 0.1, 0.0005, 0.03), 0.8),
                             gain(noise_burst(0.4, 0.002, 0.2, 263, 0.95), 0.35)),
    "TeaPour": lambda: mix(*[gain(noise_burst(0.12, 0.01, 0.05, 269 + k, 0.55), 0.4) for k in range(5)],
                           offsets=[0.0, 0.1, 0.2, 0.3, 0.4]),
    "PaperTear": lambda: mix(*[gain(noise_burst(0.05, 0.001, 0.02, 277 + k, 0.8), 0.5) for k in range(6)],
                             offsets=[0.0, 0.03, 0.07, 0.1, 0.15, 0.19]),
    "CandyRain": lambda: mix(*[gain(tone(f, 0.08, 0.001, 0.02), 0.15) for f in (2100, 2600, 1900, 2400, 2800, 2200)],
                             offsets=[0.0, 0.05, 0.09, 0.16, 0.2, 0.27]),
    "StickerSlap": lambda: mix(gain(noise_burst(0.06, 0.0005, 0.015, 283, 0.6), 0.6),
                               gain(sweep(500, 220, 0.05, 0.0005, 0.015), 0.3)),
    "BalloonPop": lambda: mix(gain(noise_burst(0.12, 0.0003, 0.03, 293, 0.9), 0.9),
                              gain(sweep(1200, 300, 0.06, 0.0005, 0.02), 0.4)),
    "IceCrack": lambda: mix(*[gain(tone(f, 0.2, 0.0005, 0.05), 0.18) for f in (1760, 2640, 3520)],
                            gain(noise_burst(0.15, 0.0005, 0.04, 307, 0.9), 0.5)),
    # The candle holder: a flame's soft roar on a burn, a candle lighting, a rising chime at its end.
    "CandleBurn": lambda: mix(gain(noise_burst(0.35, 0.02, 0.12, 211, 0.1), 0.7),
                              gain(sweep(180, 120, 0.3, 0.02, 0.1), 0.15)),
    "CandleLight": lambda: mix(gain(noise_burst(0.12, 0.002, 0.04, 223, 0.25), 0.5),
                               gain(tone(880, 0.15, 0.002, 0.05), 0.08)),
    "CandleRise": lambda: mix(*[gain(tone(f, 0.9, 0.01, 0.35), 0.16) for f in (660, 880, 1320)],
                              offsets=[0, 0.12, 0.24]),
    # The bunch of flowers: a rustle of leaves when waved onto the stage, a soft pat on the boss.
    "BouquetRustle": lambda: mix(*[gain(noise_burst(0.07, 0.005, 0.03, 227 + k, 0.6), 0.35) for k in range(4)],
                                 offsets=[0, 0.05, 0.11, 0.16]),
    # The boxer: the spring's twang as the glove shoots out, the thud of a punch, a big punch's crack.
    "BoxerSpring": lambda: mix(gain(sweep(300, 900, 0.12, 0.002, 0.05, square), 0.08),
                               gain(tone(620, 0.2, 0.002, 0.06), 0.12)),
    "BoxerPunch": lambda: mix(gain(sweep(160, 60, 0.12, 0.001, 0.03), 0.8),
                              gain(noise_burst(0.06, 0.0005, 0.015, 239, 0.4), 0.5)),
    "BoxerBigPunch": lambda: mix(gain(sweep(120, 40, 0.3, 0.001, 0.08), 0.9),
                                 gain(noise_burst(0.15, 0.0005, 0.04, 241, 0.7), 0.6),
                                 *[gain(tone(f, 0.4, 0.002, 0.12), 0.1) for f in (1760, 2640)],
                                 offsets=[0, 0, 0.05, 0.08]),
    # The pumpkin boxer: a wet squelch with every punch, and a big punch that bursts the pumpkin.
    "PumpkinSquelch": lambda: mix(gain(noise_burst(0.14, 0.003, 0.05, 2531, 0.15), 0.6),
                                  gain(sweep(420, 140, 0.12, 0.002, 0.04), 0.3)),
    "PumpkinSmash": lambda: mix(gain(sweep(110, 35, 0.35, 0.001, 0.1), 0.9),
                                gain(noise_burst(0.25, 0.0005, 0.08, 2539, 0.3), 0.8),
                                gain(noise_burst(0.18, 0.003, 0.06, 2543, 0.12), 0.5),
                                offsets=[0, 0, 0.06]),
    "BouquetPat": lambda: mix(gain(noise_burst(0.08, 0.001, 0.025, 233, 0.3), 0.5),
                              gain(sweep(300, 200, 0.08, 0.001, 0.03), 0.25)),
    # The viking sword's heavy chop and throw, the taser's buzz, the auger's whirr, the badger's
    # growl, the pump's hiss, the grapple's shot, the launcher's thunk, the blunderbuss's blast and
    # loading gulp, and the pitchfork's stab.
    "VikingHit": lambda: mix(gain(sweep(220, 70, 0.2, 0.001, 0.05), 0.8),
                             gain(noise_burst(0.12, 0.0005, 0.03, 263, 0.7), 0.5),
                             *[gain(tone(f, 0.3, 0.001, 0.08), 0.1) for f in (940, 1870)]),
    "VikingThrow": lambda: mix(gain(whoosh(0.45, 269), 0.8), gain(sweep(260, 140, 0.45, 0.05, 0.3), 0.15)),
    "TaserBuzz": lambda: mix(gain(buzz(180, 210, 0.4, 31, 271), 0.35),
                             gain(noise_burst(0.4, 0.002, 0.3, 277, 0.95), 0.35),
                             *[gain(noise_burst(0.03, 0.0005, 0.008, 281 + k, 0.98), 0.6) for k in range(4)],
                             offsets=[0, 0, 0.02, 0.11, 0.2, 0.31]),
    "DrillWhirr": lambda: mix(gain(sweep(520, 760, 0.35, 0.01, 0.3, square), 0.06),
                              gain(engine_loop(0.35, 150, 283), 0.3)),
    "BadgerGrowl": lambda: mix(gain(buzz(150, 110, 0.45, 23, 293), 0.45),
                               gain(noise_burst(0.45, 0.02, 0.25, 307, 0.3), 0.3)),
    "PumpHiss": lambda: mix(gain(noise_burst(0.5, 0.03, 0.25, 311, 0.95), 0.5),
                            gain(sweep(200, 120, 0.15, 0.001, 0.05), 0.3)),
    "GrappleShot": lambda: mix(gain(sweep(300, 1500, 0.15, 0.001, 0.08), 0.2),
                               gain(noise_burst(0.08, 0.0005, 0.02, 313, 0.7), 0.5),
                               *[gain(tone(f, 0.06, 0.0005, 0.015), 0.15) for f in (2600, 3100, 2800)],
                               offsets=[0, 0, 0.1, 0.16, 0.22]),
    "LauncherThunk": lambda: mix(gain(sweep(180, 60, 0.2, 0.001, 0.05), 0.8),
                                 gain(noise_burst(0.15, 0.0005, 0.03, 317, 0.4), 0.6)),
    "BlunderbussBlast": lambda: mix(gain(noise_burst(0.5, 0.0005, 0.12, 331, 0.35), 1.0),
                                    gain(sweep(110, 35, 0.5, 0.001, 0.15), 0.7)),
    "BlunderbussLoad": lambda: mix(gain(sweep(400, 120, 0.25, 0.005, 0.1), 0.4),
                                   gain(noise_burst(0.1, 0.002, 0.03, 337, 0.3), 0.4),
                                   *[gain(tone(f, 0.1, 0.001, 0.03), 0.15) for f in (1200, 1500)],
                                   offsets=[0, 0, 0.2, 0.28]),
    "PitchforkStab": lambda: mix(gain(sweep(320, 90, 0.18, 0.001, 0.04), 0.7),
                                 gain(noise_burst(0.2, 0.0005, 0.05, 347, 0.5), 0.6),
                                 *[gain(tone(f, 0.25, 0.001, 0.07), 0.1) for f in (1020, 1530, 2040)]),
    # The second set of held tools: the thunder hammer's landing, whirr and strike, the cymbals'
    # crash, the glove's punch, the boomerang's whirl, the wire's zing and the blades' chain.
    "HammerLand": lambda: mix(gain(sweep(110, 40, 0.4, 0.001, 0.1), 1.0),
                              gain(noise_burst(0.3, 0.001, 0.08, 211, 0.3), 0.6)),
    "HammerWhirr": lambda: mix(gain(whoosh(0.3, 223), 0.7), gain(sweep(180, 240, 0.3, 0.05, 0.3), 0.15)),
    "ThunderStrike": lambda: mix(gain(noise_burst(0.6, 0.0005, 0.12, 227, 0.9), 0.9),
                                 gain(sweep(90, 35, 0.6, 0.002, 0.25), 0.8),
                                 *[gain(noise_burst(0.05, 0.0005, 0.01, 229 + k, 0.95), 0.5) for k in range(3)],
                                 offsets=[0, 0, 0.04, 0.1, 0.17]),
    "CymbalCrash": lambda: mix(gain(noise_burst(1.0, 0.001, 0.35, 233, 0.98), 0.7),
                               *[gain(tone(f, 1.0, 0.001, d), 0.08) for f, d in ((3150, 0.4), (4710, 0.3), (5930, 0.25))]),
    "GlovePunch": lambda: mix(gain(sweep(160, 55, 0.2, 0.001, 0.05), 0.9),
                              gain(noise_burst(0.1, 0.0005, 0.02, 239, 0.5), 0.5)),
    "BoomerangWhirl": lambda: mix(*[gain(whoosh(0.16, 241 + k), 0.6) for k in range(4)],
                                  offsets=[0, 0.15, 0.3, 0.45]),
    "WireZing": lambda: mix(gain(sweep(2400, 900, 0.25, 0.002, 0.1), 0.25),
                            gain(noise_burst(0.12, 0.0005, 0.03, 251, 0.9), 0.4)),
    "ChainRattle": lambda: mix(*[gain(tone(f, 0.08, 0.0005, 0.02), 0.2) for f in (2600, 3300, 2900, 3700, 3100)],
                               gain(whoosh(0.3, 257), 0.5),
                               offsets=[0, 0.05, 0.11, 0.16, 0.22, 0]),
    # The drill's grind, the craft knife's snap, the claw glove's rake, the foam
    # finger's squeak, the smash hammer's crash and the throwing stars' whizz.
    "DrillGrind": lambda: mix(gain(buzz(180, 150, 0.35, 40, 269), 0.6),
                              gain(noise_burst(0.35, 0.005, 0.2, 271, 0.5), 0.5)),
    "KnifeSnap": lambda: mix(*[gain(noise_burst(0.03, 0.0005, 0.008, 277 + k, 0.95), 0.6) for k in range(3)],
                             gain(tone(2900, 0.15, 0.001, 0.05), 0.15), offsets=[0, 0.03, 0.06, 0.06]),
    "ClawRake": lambda: mix(*[gain(sweep(3200, 1400, 0.18, 0.002, 0.08), 0.18) for _ in range(3)],
                            gain(whoosh(0.3, 281), 0.6), offsets=[0.02, 0.06, 0.1, 0]),
    "FoamSqueak": lambda: mix(gain(sweep(700, 1100, 0.14, 0.01, 0.06, square), 0.12),
                              gain(noise_burst(0.14, 0.01, 0.06, 283, 0.15), 0.5)),
    "SmashCrash": lambda: mix(gain(sweep(90, 30, 0.7, 0.001, 0.3), 1.0),
                              gain(noise_burst(0.6, 0.0005, 0.2, 293, 0.95), 0.7),
                              *[gain(tone(f, 0.5, 0.001, 0.15), 0.08) for f in (2480, 3720)],
                              offsets=[0, 0, 0.02, 0.05]),
    "StarWhizz": lambda: mix(gain(whoosh(0.25, 307), 0.6), gain(sweep(1800, 1200, 0.25, 0.01, 0.15), 0.15)),
    # The playground
    "TruckJingle": lambda: mix(*[gain(tone(f, 0.22, 0.003, 0.1), 0.3) for f in (784, 988, 1175, 988, 1319)],
                               offsets=[0, 0.16, 0.32, 0.48, 0.64]),
    "SandPour": lambda: mix(gain(noise_burst(0.4, 0.02, 0.15, 263, 0.35), 0.7),
                            gain(noise_burst(0.2, 0.01, 0.08, 269, 0.6), 0.3), offsets=[0, 0.1]),
    "SeesawCreak": lambda: mix(gain(sweep(420, 300, 0.25, 0.01, 0.12, square), 0.12),
                               gain(noise_burst(0.06, 0.001, 0.02, 271, 0.5), 0.5)),
    "Plop": lambda: mix(gain(sweep(500, 140, 0.12, 0.001, 0.05), 0.7),
                        gain(noise_burst(0.08, 0.001, 0.03, 277, 0.3), 0.4)),
    # The arcade
    "FireballWhoosh": lambda: mix(gain(whoosh(0.35, 401), 0.7), gain(sweep(300, 900, 0.35, 0.02, 0.2, square), 0.08)),
    "FireballHit": lambda: mix(gain(noise_burst(0.3, 0.001, 0.1, 409, 0.8), 0.7), gain(sweep(200, 60, 0.25, 0.001, 0.08), 0.7)),
    "LaserZap": lambda: gain(sweep(1800, 400, 0.12, 0.001, 0.06, square), 0.12),
    "HammerSlam": lambda: mix(gain(sweep(160, 50, 0.2, 0.001, 0.06), 0.9), gain(noise_burst(0.1, 0.001, 0.03, 419, 0.6), 0.5)),
    "FlipperClack": lambda: mix(gain(noise_burst(0.05, 0.0005, 0.01, 421, 0.95), 0.7), gain(tone(900, 0.06, 0.001, 0.02), 0.2)),
    "DunkSlam": lambda: mix(gain(sweep(120, 40, 0.4, 0.001, 0.12), 1.0), *[gain(tone(f, 0.5, 0.001, 0.2), 0.1) for f in (330, 495)],
                            gain(noise_burst(0.2, 0.001, 0.05, 431, 0.6), 0.5)),
    "BasketSwish": lambda: mix(gain(noise_burst(0.3, 0.02, 0.1, 433, 0.25), 0.6), gain(tone(1320, 0.2, 0.005, 0.08), 0.1)),
}


def gurgle(duration, seed, rate_hz, lowpass):
    # Low-passed noise pulsing like a throat heaving.
    rnd, out, y = Noise(seed), [], 0.0
    for t in samples(duration):
        y += lowpass * (rnd() - y)
        pulse = 0.5 + 0.5 * math.sin(2 * math.pi * rate_hz * t)
        out.append(y * pulse * envelope(t, 0.05, duration * 0.6) * 3.0)
    return out


def buzz(f0, f1, duration, wobble, seed):
    # A rasping low square with a wobble and breath noise: a fart.
    rnd, out, phase = Noise(seed), [], 0.0
    for t in samples(duration):
        f = f0 + (f1 - f0) * (t / duration) + 12 * math.sin(2 * math.pi * wobble * t)
        phase += 2 * math.pi * f / RATE
        v = 0.7 * square(phase) + 0.3 * rnd()
        out.append(v * envelope(t, 0.01, duration * 0.5))
    return out


# The boss's noises that are not voice: every boss shares them (sounds/boss/Shared/).
BOSS_NOISES = {
    "Puke": lambda: mix(gain(gurgle(1.1, 61, 7.0, 0.08), 0.9), gain(sweep(160, 70, 1.1, 0.05, 0.6), 0.3)),
    "PukeToon": lambda: mix(gain(gurgle(0.7, 67, 11.0, 0.15), 0.9), gain(sweep(320, 140, 0.7, 0.03, 0.4), 0.3)),
    "Fart0": lambda: gain(buzz(95, 60, 0.6, 9, 71), 0.8),
    "Fart1": lambda: mix(gain(buzz(130, 80, 0.25, 14, 73), 0.8), gain(buzz(110, 70, 0.35, 11, 79), 0.8),
                         offsets=[0.0, 0.28]),
    "Chew": lambda: mix(*[gain(noise_burst(0.05, 0.001, 0.015, 83 + k, 0.7), 0.6) for k in range(3)],
                        offsets=[0.0, 0.09, 0.17]),
}


def write_wav(path, track):
    peak = max(1e-9, max(abs(v) for v in track))
    scale = min(1.0, 0.9 / peak) * 32767
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * scale / 32767)) * 32767))
                      for v in track)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


# The classroom's props (the door, desk, can, alarm, frogs, speakers and the vice-principal).
CLASSROOM_SOUNDS = {
    "DoorOpen": lambda: mix(gain(sweep(220, 520, 0.45, 0.02, 0.3, square), 0.08),
                            gain(noise_burst(0.45, 0.02, 0.3, 301, 0.1), 0.4)),
    "DoorClose": lambda: mix(gain(sweep(120, 50, 0.3, 0.001, 0.08), 0.9),
                             gain(noise_burst(0.12, 0.0005, 0.03, 307, 0.5), 0.5)),
    "DeskLid": lambda: mix(gain(sweep(260, 120, 0.15, 0.001, 0.04), 0.7),
                           gain(noise_burst(0.06, 0.0005, 0.015, 311, 0.6), 0.4)),
    "CanClang": lambda: mix(*[gain(tone(f, 0.5, 0.001, 0.15), 0.18) for f in (520, 890, 1370)],
                            gain(noise_burst(0.05, 0.0005, 0.01, 313, 0.8), 0.4)),
    "AlarmBell": lambda: mix(*[gain(tone(f, 0.4, 0.002, 0.12, square), 0.1) for f in (1046, 1568)],
                             *[gain(tone(1046, 0.03, 0.001, 0.01), 0.3) for _ in range(6)],
                             offsets=[0, 0] + [k * 0.06 for k in range(6)]),
    "AlarmSiren": lambda: mix(gain(sweep(600, 1200, 0.6, 0.02, 0.6), 0.4), gain(sweep(1200, 600, 0.6, 0.02, 0.4), 0.4),
                              offsets=[0, 0.6]),
    "JarPop": lambda: mix(gain(sweep(700, 300, 0.08, 0.001, 0.02), 0.7), gain(tone(1800, 0.05, 0.001, 0.02), 0.15)),
    "FrogCroak": lambda: mix(*[gain(sweep(180, 120, 0.09, 0.005, 0.05, square), 0.2) for _ in range(2)],
                             offsets=[0, 0.12]),
    "FrogSplat": lambda: mix(gain(noise_burst(0.18, 0.002, 0.05, 317, 0.3), 0.7), gain(sweep(300, 90, 0.12, 0.001, 0.04), 0.4)),
    "SpeakerThump": lambda: mix(gain(sweep(110, 45, 0.25, 0.001, 0.07), 0.9), gain(tone(60, 0.3, 0.002, 0.1, square), 0.12)),
    "ElectricZap": lambda: mix(gain(noise_burst(0.5, 0.002, 0.3, 331, 0.9), 0.35),
                               gain(tone(120, 0.5, 0.002, 0.35, square), 0.2)),
    "ManOof": lambda: gain(sweep(240, 150, 0.25, 0.01, 0.1, square), 0.22),
    "ManHuh": lambda: gain(sweep(180, 300, 0.3, 0.02, 0.15, square), 0.2),
    "ManGrumble": lambda: mix(*[gain(sweep(140 + 20 * k, 110, 0.18, 0.01, 0.08, square), 0.15) for k in range(3)],
                              offsets=[0, 0.2, 0.4]),
    "Mumble": lambda: mix(*[gain(sweep(200 + 30 * (k % 2), 160, 0.16, 0.01, 0.08, square), 0.1) for k in range(5)],
                          offsets=[k * 0.17 for k in range(5)]),
}
SOUNDS.update(CLASSROOM_SOUNDS)

# The touch-point guns of the second round: the pump shotgun's shells and pump, the freeze ray's
# hum, portals, the rocket's whoosh, the water gun's squirt and pump, the sonic drone, discs,
# tesla crackle, the brush's thunk, the nutcracker's crack and the stake's thwack.
GUN_SOUNDS = {
    "ShellLoad": lambda: mix(gain(noise_burst(0.05, 0.0005, 0.012, 401, 0.85), 0.5),
                             gain(tone(2200, 0.05, 0.0005, 0.015), 0.12), offsets=[0, 0.02]),
    "PumpAction": lambda: mix(gain(noise_burst(0.07, 0.0005, 0.02, 409, 0.8), 0.6),
                              gain(noise_burst(0.06, 0.0005, 0.02, 419, 0.7), 0.6), offsets=[0, 0.14]),
    "FreezeBeam": lambda: mix(gain(sweep(900, 1100, 0.5, 0.02, 0.6), 0.12), gain(noise_burst(0.5, 0.02, 0.5, 421, 0.97), 0.2)),
    "FreezeOff": lambda: gain(sweep(1100, 300, 0.25, 0.005, 0.1), 0.3),
    "PortalWarp": lambda: mix(gain(sweep(200, 1400, 0.35, 0.01, 0.2), 0.3), gain(whoosh(0.35, 431), 0.4)),
    "ChargeBeep": lambda: gain(tone(1568, 0.08, 0.002, 0.03), 0.3),
    "RocketLaunch": lambda: mix(gain(whoosh(0.6, 433), 0.9), gain(noise_burst(0.25, 0.001, 0.08, 439, 0.4), 0.6)),
    "WaterSquirt": lambda: gain(noise_burst(0.12, 0.003, 0.04, 443, 0.75), 0.45),
    "PumpUp": lambda: gain(sweep(300, 600, 0.15, 0.01, 0.06), 0.3),
    "PumpDown": lambda: gain(sweep(600, 250, 0.15, 0.01, 0.06), 0.3),
    "SonicDrone": lambda: mix(gain(tone(220, 0.5, 0.02, 0.6, square), 0.1), gain(tone(330, 0.5, 0.02, 0.6), 0.15)),
    "DiscLaunch": lambda: mix(gain(whoosh(0.3, 449), 0.7), gain(sweep(500, 1500, 0.2, 0.005, 0.1), 0.15)),
    "DiscBounce": lambda: mix(*[gain(tone(f, 0.2, 0.0005, 0.06), 0.15) for f in (1320, 2100)]),
    "TeslaZap": lambda: mix(gain(buzz_tone(0.25), 0.5), gain(noise_burst(0.2, 0.001, 0.06, 457, 0.9), 0.4)),
    "TeslaHum": lambda: gain(buzz_tone(0.3), 0.25),
    "BrushLaunch": lambda: mix(gain(sweep(180, 80, 0.15, 0.001, 0.05), 0.7), gain(whoosh(0.2, 461), 0.4)),
    "NutCrack": lambda: mix(gain(noise_burst(0.06, 0.0003, 0.012, 463, 0.9), 0.8), gain(sweep(400, 150, 0.08, 0.001, 0.02), 0.4)),
    "StakeShot": lambda: mix(gain(sweep(260, 90, 0.12, 0.001, 0.03), 0.7), gain(noise_burst(0.05, 0.0005, 0.015, 467, 0.7), 0.5)),
    # Launchers, vehicles and strikes from the sky.
    "TackShot": lambda: mix(gain(noise_burst(0.04, 0.0003, 0.01, 503, 0.85), 0.6), gain(tone(1800, 0.05, 0.0005, 0.015), 0.2)),
    "NeedlePop": lambda: mix(gain(noise_burst(0.08, 0.0005, 0.02, 509, 0.6), 0.7), gain(sweep(900, 300, 0.08, 0.001, 0.03), 0.3)),
    "BottleWhistle": lambda: mix(gain(sweep(700, 2400, 0.5, 0.01, 0.15), 0.25), gain(noise_burst(0.3, 0.005, 0.2, 521, 0.9), 0.25)),
    "PaintballShot": lambda: mix(gain(noise_burst(0.06, 0.0005, 0.02, 523, 0.55), 0.7), gain(sweep(300, 120, 0.06, 0.001, 0.02), 0.3)),
    "AimBeep": lambda: gain(tone(1046, 0.12, 0.002, 0.05, square), 0.18),
    "NukeLaunch": lambda: mix(gain(sweep(200, 900, 1.2, 0.05, 0.5), 0.3), gain(noise_burst(1.0, 0.05, 0.6, 541, 0.97), 0.35)),
    "TreadRoll": lambda: gain(engine_loop(0.6, 18, 547), 0.5),
    "MortarThump": lambda: mix(gain(sweep(120, 40, 0.25, 0.001, 0.1), 0.9), gain(noise_burst(0.12, 0.001, 0.05, 557, 0.5), 0.5)),
    "PresentDrop": lambda: mix(gain(tone(1568, 0.12, 0.002, 0.05), 0.2), gain(tone(2093, 0.12, 0.002, 0.05), 0.2), offsets=[0, 0.06]),
}
SOUNDS.update(GUN_SOUNDS)

# The summoned creatures, vehicles and spells.
SUMMONED_SOUNDS = {
    "TankEngine": lambda: gain(engine_loop(0.5, 18, 401), 0.6),
    "TankShot": lambda: mix(gain(noise_burst(0.5, 0.001, 0.16, 403, 0.5), 0.9), gain(sweep(120, 40, 0.4, 0.001, 0.15), 0.8)),
    "DragonRoar": lambda: mix(gain(buzz(160, 90, 0.9, 6, 409), 0.7), gain(noise_burst(0.9, 0.05, 0.4, 411, 0.3), 0.4)),
    "FireBreath": lambda: gain(noise_burst(0.45, 0.04, 0.3, 419, 0.25), 0.7),
    "DragonBite": lambda: mix(gain(noise_burst(0.08, 0.001, 0.02, 421, 0.8), 0.8), gain(sweep(300, 120, 0.1, 0.001, 0.04), 0.5)),
    "SharkLunge": lambda: mix(gain(noise_burst(0.6, 0.01, 0.25, 431, 0.4), 0.8), gain(sweep(200, 70, 0.4, 0.005, 0.2), 0.5)),
    "TeethChatter": lambda: mix(*[gain(noise_burst(0.03, 0.001, 0.008, 433 + k, 0.9), 0.6) for k in range(6)],
                                offsets=[k * 0.05 for k in range(6)]),
    "TurretSpinUp": lambda: gain(sweep(120, 520, 0.6, 0.05, 0.8, square), 0.12),
    "TurretSpinDown": lambda: gain(sweep(520, 90, 0.7, 0.01, 0.5, square), 0.12),
    "TurretSpinLoop": lambda: gain(tone(520, 0.4, 0.01, 2.0, square), 0.08),
    "TurretShot": lambda: mix(gain(noise_burst(0.12, 0.001, 0.04, 439, 0.7), 0.7), gain(sweep(900, 300, 0.08, 0.001, 0.03), 0.3)),
    "MinigunShot": lambda: gain(noise_burst(0.05, 0.001, 0.015, 443, 0.8), 0.6),
    "TorchBurn": lambda: mix(gain(noise_burst(0.35, 0.02, 0.2, 449, 0.3), 0.6), gain(sweep(500, 200, 0.3, 0.01, 0.15), 0.15)),
    "HypnoHum": lambda: mix(gain(sweep(300, 600, 0.8, 0.1, 0.6), 0.25), gain(sweep(450, 225, 0.8, 0.1, 0.6), 0.25)),
    "NitrogenHiss": lambda: gain(noise_burst(0.4, 0.03, 0.25, 457, 0.9), 0.35),
    "NitrogenDrip": lambda: mix(gain(sweep(1400, 600, 0.1, 0.001, 0.04), 0.5), gain(noise_burst(0.06, 0.001, 0.02, 461, 0.9), 0.3)),
    "BeeBuzz": lambda: gain(buzz(230, 250, 0.4, 18, 617), 0.25),
    "BeeSting": lambda: mix(gain(sweep(1200, 500, 0.08, 0.001, 0.03), 0.35), gain(noise_burst(0.05, 0.001, 0.015, 619, 0.9), 0.3)),
    "HiveSqueeze": lambda: mix(gain(noise_burst(0.12, 0.005, 0.05, 621, 0.2), 0.4), gain(buzz(200, 260, 0.2, 20, 623), 0.2)),
    "PetalPat": lambda: gain(noise_burst(0.06, 0.002, 0.02, 627, 0.15), 0.35),
    "BatScreech": lambda: mix(*[gain(sweep(2600 - 200 * k, 1800 - 200 * k, 0.12, 0.005, 0.06), 0.18) for k in range(3)],
                              offsets=[k * 0.05 for k in range(3)]),
    "BatFlock": lambda: mix(*[gain(noise_burst(0.06, 0.004, 0.03, 631 + k, 0.4), 0.35) for k in range(8)],
                            offsets=[k * 0.06 for k in range(8)]),
    "CrowCaw": lambda: mix(gain(buzz(520, 380, 0.35, 30, 641), 0.35), gain(noise_burst(0.35, 0.02, 0.2, 643, 0.5), 0.25)),
    "CrowPeck": lambda: mix(gain(noise_burst(0.04, 0.0005, 0.01, 647, 0.9), 0.6), gain(tone(1800, 0.04, 0.0005, 0.01), 0.2)),
    "PendulumSwoosh": lambda: gain(whoosh(1.6, 651), 0.5),
    "PendulumStrike": lambda: mix(gain(noise_burst(0.25, 0.001, 0.08, 653, 0.8), 0.6), gain(tone(1300, 0.4, 0.001, 0.15), 0.25)),
    **{f"PendulumSaw{k}": (lambda k=k: mix(gain(noise_burst(0.12, 0.002, 0.05, 655 + k, 0.7), 0.55),
                                            gain(sweep(700 + 120 * k, 400 + 120 * k, 0.12, 0.002, 0.05), 0.25)))
       for k in range(4)},
    "QuibbsPatter": lambda: mix(*[gain(noise_burst(0.04, 0.002, 0.015, 601 + k, 0.3), 0.4) for k in range(3)],
                                offsets=[k * 0.09 for k in range(3)]),
    "QuibbsGiggle": lambda: mix(*[gain(sweep(700 + 90 * k, 1100 + 90 * k, 0.08, 0.005, 0.04), 0.3) for k in range(4)],
                                offsets=[k * 0.1 for k in range(4)]),
    "QuibbsWhirr": lambda: gain(sweep(220, 640, 0.25, 0.02, 0.2, square), 0.08),
    "QuibbsChomp": lambda: mix(gain(noise_burst(0.07, 0.001, 0.02, 607, 0.7), 0.7), gain(sweep(260, 110, 0.1, 0.001, 0.05), 0.5)),
    "QuibbsSlam": lambda: mix(gain(noise_burst(0.2, 0.001, 0.06, 611, 0.4), 0.8), gain(sweep(180, 60, 0.2, 0.001, 0.08), 0.7)),
    "QuibbsBump": lambda: mix(gain(noise_burst(0.08, 0.001, 0.025, 613, 0.35), 0.5), gain(sweep(240, 140, 0.1, 0.001, 0.04), 0.4)),
    # The cub: the flipper's clack, a chewing gulp, the bar's ping, the box popping out.
    "CubFlipper": lambda: mix(gain(noise_burst(0.05, 0.0005, 0.015, 621, 0.8), 0.6), gain(sweep(520, 300, 0.06, 0.001, 0.03), 0.3)),
    "CubGulp": lambda: mix(gain(sweep(300, 120, 0.18, 0.005, 0.08), 0.5),
                           *[gain(noise_burst(0.05, 0.002, 0.02, 623 + k, 0.5), 0.4) for k in range(2)],
                           offsets=[0.0, 0.05, 0.14]),
    "CubBarPing": lambda: gain(tone(1320, 0.18, 0.002, 0.12), 0.35),
    "CubBoxPop": lambda: mix(gain(noise_burst(0.12, 0.001, 0.05, 627, 0.5), 0.6), gain(sweep(200, 520, 0.12, 0.002, 0.06), 0.4)),
}
SOUNDS.update(SUMMONED_SOUNDS)


# The later creatures and spells: the blizzard's howl, Cupid's bow and sticking arrows, the skull's
# chomps and growth, the spiders' nip, the stampede's rumble, the drone's rotors, the tube man's flap.
CREATURE_SPELL_SOUNDS = {
    "BlizzardWind": lambda: mix(gain(noise_burst(2.0, 0.3, 3.0, 601, 0.05), 1.0),
                                gain(sweep(300, 420, 2.0, 0.4, 3.0), 0.05)),
    "BowTwang": lambda: mix(gain(sweep(180, 150, 0.35, 0.002, 0.12), 0.6), gain(noise_burst(0.05, 0.001, 0.02, 607, 0.8), 0.3)),
    "ArrowThunk": lambda: mix(gain(noise_burst(0.07, 0.001, 0.02, 613, 0.5), 0.8), gain(sweep(240, 120, 0.08, 0.001, 0.03), 0.4)),
    "SkullChomp": lambda: mix(gain(noise_burst(0.06, 0.001, 0.015, 617, 0.9), 0.8), gain(sweep(420, 160, 0.07, 0.001, 0.025), 0.4)),
    "SkullGrow": lambda: gain(sweep(200, 500, 0.5, 0.02, 0.4, square), 0.12),
    "SkullFullGrown": lambda: mix(gain(buzz(110, 70, 0.8, 5, 619), 0.6), gain(sweep(160, 80, 0.8, 0.02, 0.5), 0.4)),
    "SpiderNip": lambda: mix(*[gain(noise_burst(0.025, 0.001, 0.006, 631 + k, 0.9), 0.5) for k in range(2)], offsets=[0, 0.04]),
    "StampedeRumble": lambda: mix(*[gain(noise_burst(0.12, 0.002, 0.05, 641 + k, 0.15), 0.9) for k in range(10)],
                                  offsets=[k * 0.11 for k in range(10)]),
    "DroneBuzz": lambda: gain(buzz(220, 240, 0.5, 30, 653), 0.25),
    "TubeFlap": lambda: gain(noise_burst(0.2, 0.01, 0.08, 659, 0.2), 0.6),
}
SOUNDS.update(CREATURE_SPELL_SOUNDS)

# The hallway's props: the lockers' clang, slam and lock, the school bell, the nerd's voice; and the
# garage's: the car's dents and glass, the lift's motor and the car landing on it.
STAGE_SOUNDS = {
    "LockerClang": lambda: mix(*[gain(tone(f, 0.35, 0.001, d), 0.2) for f, d in ((380, 0.15), (910, 0.08), (1530, 0.04))],
                               gain(noise_burst(0.05, 0.0005, 0.012, 503, 0.6), 0.4)),
    "LockerSlam": lambda: mix(gain(sweep(160, 60, 0.22, 0.001, 0.06), 0.8),
                              *[gain(tone(f, 0.3, 0.001, 0.07), 0.15) for f in (520, 1180)]),
    "LockerUnlock": lambda: mix(gain(noise_burst(0.03, 0.0005, 0.008, 509, 0.9), 0.5),
                                gain(tone(2400, 0.05, 0.0005, 0.015, square), 0.12), offsets=[0, 0.08]),
    "SchoolBell": lambda: mix(*[gain(tone(f, 0.45, 0.002, 0.3), 0.16) for f in (1180, 1770, 2950)],
                              *[gain(noise_burst(0.02, 0.0005, 0.006, 521 + k, 0.9), 0.15) for k in range(6)],
                              offsets=[0, 0, 0] + [k * 0.07 for k in range(6)]),
    "NerdYelp": lambda: gain(sweep(420, 760, 0.22, 0.01, 0.1, square), 0.2),
    "NerdHuh": lambda: gain(sweep(330, 470, 0.25, 0.02, 0.12, square), 0.18),
    "NerdGiggle": lambda: mix(*[gain(sweep(520 + 40 * (k % 2), 440, 0.09, 0.005, 0.04, square), 0.14) for k in range(4)],
                              offsets=[k * 0.1 for k in range(4)]),
    "CarDent": lambda: mix(gain(sweep(200, 70, 0.25, 0.001, 0.07), 0.8),
                           *[gain(tone(f, 0.4, 0.001, 0.1), 0.12) for f in (640, 1460)],
                           gain(noise_burst(0.06, 0.0005, 0.015, 541, 0.5), 0.4)),
    "CarGlass": lambda: mix(gain(noise_burst(0.3, 0.0005, 0.08, 547, 0.95), 0.6),
                            *[gain(tone(f, 0.25, 0.001, 0.06), 0.1) for f in (3100, 4400, 5900)]),
    "LiftMotor": lambda: mix(gain(tone(70, 2.0, 0.1, 1.5, square), 0.12), gain(tone(140, 2.0, 0.1, 1.5), 0.1),
                             gain(noise_burst(2.0, 0.1, 1.5, 557, 0.05), 0.15)),
    "CarLand": lambda: mix(gain(sweep(110, 40, 0.4, 0.001, 0.12), 1.0), gain(noise_burst(0.2, 0.001, 0.05, 563, 0.3), 0.5)),
}
SOUNDS.update(STAGE_SOUNDS)

# The traps and bombs of the thrown family.
TRAP_SOUNDS = {
    "MineClick": lambda: mix(gain(noise_burst(0.04, 0.0003, 0.008, 503, 0.95), 0.7),
                             gain(tone(2200, 0.05, 0.0005, 0.015, square), 0.12)),
    "TrapSnap": lambda: mix(gain(noise_burst(0.08, 0.0002, 0.02, 509, 0.9), 0.9),
                            *[gain(tone(f, 0.25, 0.0005, 0.08), 0.15) for f in (1480, 2350)]),
    "CaltropClink": lambda: mix(*[gain(tone(f, 0.18, 0.0005, 0.05), 0.14) for f in (2900, 4100, 5300)]),
    "BombTick": lambda: mix(gain(tone(1800, 0.05, 0.0005, 0.01, square), 0.15),
                            gain(noise_burst(0.03, 0.0003, 0.006, 521, 0.9), 0.4)),
    "StickySplat": lambda: mix(gain(noise_burst(0.15, 0.002, 0.04, 523, 0.35), 0.7),
                               gain(sweep(260, 110, 0.1, 0.001, 0.04), 0.4)),
    "SnowPuff": lambda: mix(gain(noise_burst(0.3, 0.002, 0.1, 541, 0.2), 0.8),
                            gain(sweep(140, 50, 0.25, 0.001, 0.08), 0.5)),
    "EggCrack": lambda: mix(gain(noise_burst(0.06, 0.0003, 0.015, 547, 0.9), 0.7),
                            gain(noise_burst(0.2, 0.005, 0.06, 557, 0.3), 0.5), offsets=[0, 0.04]),
    "BallKick": lambda: mix(gain(sweep(140, 70, 0.15, 0.001, 0.04), 0.9),
                            gain(noise_burst(0.05, 0.0005, 0.012, 563, 0.6), 0.4)),
    "ChickPeep": lambda: mix(*[gain(sweep(2400, 3200, 0.07, 0.005, 0.04), 0.15) for _ in range(2)], offsets=[0, 0.12]),
    "C4Stick": lambda: mix(gain(noise_burst(0.1, 0.002, 0.03, 569, 0.3), 0.6),
                           gain(tone(2600, 0.04, 0.0005, 0.01, square), 0.1), offsets=[0, 0.06]),
    "BalloonSqueak": lambda: mix(gain(sweep(700, 1100, 0.12, 0.005, 0.05, square), 0.06),
                                 gain(sweep(1100, 800, 0.1, 0.005, 0.05, square), 0.05), offsets=[0, 0.1]),
}
SOUNDS.update(TRAP_SOUNDS)

# Snacks: the chocolate box popping open, its droppings plopping down, the chip bag's rustle
# while it is held and the boss crunching a chip.
SNACK_SOUNDS = {
    "BoxPop": lambda: mix(gain(sweep(320, 900, 0.08, 0.001, 0.03, square), 0.12),
                          gain(noise_burst(0.12, 0.001, 0.03, 571, 0.5), 0.6)),
    "ChocolatePlop": lambda: mix(gain(sweep(220, 90, 0.12, 0.002, 0.05), 0.7),
                                 gain(noise_burst(0.1, 0.002, 0.03, 577, 0.25), 0.5)),
    "BagRustle": lambda: mix(*[gain(noise_burst(0.09, 0.004, 0.04, 587 + k, 0.85), 0.25) for k in range(4)],
                             offsets=[0, 0.1, 0.2, 0.3]),
    "ChipCrunch": lambda: mix(*[gain(noise_burst(0.05, 0.0005, 0.015, 593 + k, 0.95), 0.5) for k in range(3)],
                              offsets=[0, 0.07, 0.15]),
}
SOUNDS.update(SNACK_SOUNDS)

# The spaceship: the hatch sliding, its warning beeps and the alarm while it is open, the mech's
# gun and the screen cracking under a stray shot.
SPACESHIP_SOUNDS = {
    "HatchSlide": lambda: mix(gain(noise_burst(0.5, 0.05, 0.25, 471, 0.12), 0.8), gain(sweep(90, 60, 0.5, 0.02, 0.3, square), 0.08),
                              gain(noise_burst(0.08, 0.001, 0.03, 473, 0.6), 0.5), offsets=[0, 0, 0.45]),
    "HatchWarning": lambda: mix(*[gain(tone(880, 0.25, 0.005, 0.2, square), 0.12) for _ in range(2)], offsets=[0, 0.4]),
    "HatchAlarm": lambda: mix(gain(sweep(420, 840, 0.5, 0.02, 0.5, square), 0.1), gain(sweep(840, 420, 0.5, 0.02, 0.4, square), 0.1),
                              offsets=[0, 0.5]),
    "MechGun": lambda: mix(gain(noise_burst(0.09, 0.0005, 0.025, 479, 0.9), 0.7), gain(sweep(260, 90, 0.08, 0.001, 0.03), 0.5)),
    "GlassCrack": lambda: mix(gain(noise_burst(0.25, 0.0005, 0.06, 487, 0.95), 0.5),
                              *[gain(tone(f, 0.2, 0.001, 0.05), 0.12) for f in (2900, 4100)], offsets=[0, 0.01, 0.03]),
}
SOUNDS.update(SPACESHIP_SOUNDS)

# The diner: the fryer's sizzle and its bell, the fountain's pour, the tile lifted and the mouse's
# squeaks; the candy shop: the gumball machine's crank, a candy cracking and the shop's pop.
DINER_CANDY_SOUNDS = {
    "FryerSizzle": lambda: mix(gain(noise_burst(1.0, 0.02, 0.6, 601, 0.8), 0.35),
                               *[gain(noise_burst(0.03, 0.0005, 0.01, 603 + k, 0.95), 0.3) for k in range(8)],
                               offsets=[0] + [0.05 + k * 0.11 for k in range(8)]),
    "FryerDing": lambda: mix(*[gain(tone(f, 0.6, 0.001, 0.35), 0.16) for f in (1760, 2640, 3520)]),
    "SodaPour": lambda: mix(gain(noise_burst(0.5, 0.03, 0.3, 613, 0.35), 0.4),
                            *[gain(sweep(600 + 90 * k, 900 + 90 * k, 0.05, 0.002, 0.03), 0.08) for k in range(5)],
                            offsets=[0] + [0.06 + k * 0.08 for k in range(5)]),
    "TileLift": lambda: mix(gain(noise_burst(0.12, 0.002, 0.04, 617, 0.5), 0.5), gain(sweep(220, 330, 0.1, 0.002, 0.05), 0.3)),
    "MouseSqueak": lambda: mix(gain(sweep(2600, 3400, 0.08, 0.004, 0.04), 0.14), gain(sweep(3300, 2800, 0.07, 0.004, 0.04), 0.12),
                               offsets=[0, 0.09]),
    "GumballCrank": lambda: mix(*[gain(noise_burst(0.02, 0.0005, 0.006, 631 + k, 0.9), 0.35) for k in range(5)],
                                gain(tone(420, 0.25, 0.005, 0.12, square), 0.05), offsets=[k * 0.05 for k in range(5)] + [0]),
    "CandyCrack": lambda: mix(gain(noise_burst(0.15, 0.0003, 0.04, 641, 0.95), 0.6),
                              *[gain(tone(f, 0.2, 0.001, 0.05), 0.1) for f in (2100, 3300)]),
}
SOUNDS.update(DINER_CANDY_SOUNDS)

# The fish market: a thrown item smashed by a tap and one smashing onto the screen, the octopus
# can's pop, the flaming launch's warm-up and whoosh, the wig's wet landing, the crate's lid, the
# coffee cup breaking, the crab's clicks, the fish's flops and the pufferfish's bounce.
FISH_MARKET_SOUNDS = {
    "ItemSplat": lambda: mix(gain(noise_burst(0.18, 0.001, 0.05, 601, 0.3), 0.8), gain(sweep(320, 120, 0.12, 0.001, 0.04), 0.4)),
    "ScreenSmash": lambda: mix(gain(sweep(150, 50, 0.3, 0.001, 0.08), 0.9), gain(noise_burst(0.35, 0.0005, 0.08, 607, 0.95), 0.5),
                               *[gain(tone(f, 0.25, 0.001, 0.05), 0.1) for f in (3300, 4700)]),
    "CanPop": lambda: mix(gain(noise_burst(0.05, 0.0003, 0.01, 613, 0.9), 0.7), gain(tone(1250, 0.15, 0.001, 0.05), 0.15)),
    "OctoWarmUp": lambda: mix(gain(sweep(120, 480, 1.0, 0.05, 0.8, square), 0.08), gain(noise_burst(1.0, 0.1, 0.7, 617, 0.15), 0.3)),
    "OctoLaunch": lambda: mix(gain(noise_burst(0.45, 0.005, 0.2, 619, 0.2), 0.8), gain(sweep(700, 200, 0.4, 0.005, 0.2), 0.2)),
    "OctoLand": lambda: mix(gain(noise_burst(0.2, 0.002, 0.06, 631, 0.15), 0.8), gain(sweep(260, 90, 0.15, 0.001, 0.05), 0.5)),
    "CrateLid": lambda: mix(gain(sweep(180, 90, 0.18, 0.001, 0.06), 0.7), gain(noise_burst(0.08, 0.0005, 0.02, 641, 0.5), 0.4)),
    "CupBreak": lambda: mix(gain(noise_burst(0.25, 0.0005, 0.06, 643, 0.95), 0.6),
                            *[gain(tone(f, 0.2, 0.001, 0.04), 0.12) for f in (2700, 3900, 5200)]),
    "CrabClick": lambda: mix(*[gain(noise_burst(0.02, 0.0002, 0.004, 647 + k, 0.95), 0.5) for k in range(2)], offsets=[0, 0.06]),
    "FishFlop": lambda: mix(gain(noise_burst(0.1, 0.001, 0.03, 653, 0.25), 0.8), gain(sweep(200, 100, 0.08, 0.001, 0.03), 0.4)),
    "PufferBoing": lambda: mix(gain(sweep(220, 660, 0.25, 0.002, 0.1), 0.5), gain(sweep(660, 330, 0.2, 0.002, 0.1), 0.3), offsets=[0, 0.12]),
}
SOUNDS.update(FISH_MARKET_SOUNDS)

# The haunted house: the owl's hoot at a throw and its laugh, the witch's cackle.
HAUNTED_HOUSE_SOUNDS = {
    "OwlHoot": lambda: mix(*[gain(sweep(520, 430, 0.28, 0.03, 0.12), 0.25) for _ in range(2)], offsets=[0, 0.38]),
    "OwlLaugh": lambda: mix(*[gain(sweep(700 - 40 * k, 560 - 40 * k, 0.12, 0.01, 0.05, square), 0.08) for k in range(5)],
                            offsets=[k * 0.14 for k in range(5)]),
    "WitchCackle": lambda: mix(*[gain(sweep(1300 - 60 * k, 900 - 60 * k, 0.1, 0.005, 0.04, square), 0.07) for k in range(6)],
                               gain(noise_burst(0.8, 0.01, 0.4, 661, 0.9), 0.05), offsets=[k * 0.12 for k in range(6)] + [0]),
}
SOUNDS.update(HAUNTED_HOUSE_SOUNDS)


# The set pieces and the last spells: the piano's crash and chord, the speakers' two tunes, the
# cauldron's bubbling, the lantern's burst, the sleigh's bells, the saucer's beam and bombs, the
# black hole's hum, the dark blast and the earth spell's rumble.
def tune(notes, step, seed):
    """A short square-wave melody over a kick every other step: NOTES in Hz (0 a rest)."""
    voices = [gain(tone(f, step * 0.9, 0.005, step * 0.5, square), 0.1) for f in notes if f]
    offsets = [k * step for k, f in enumerate(notes) if f]
    kicks = [gain(sweep(110, 45, 0.18, 0.001, 0.06), 0.7) for _ in range(0, len(notes), 2)]
    return mix(*voices, *kicks, offsets=offsets + [k * step for k in range(0, len(notes), 2)])


SET_PIECE_SOUNDS = {
    "PianoCrash": lambda: mix(gain(noise_burst(0.5, 0.0005, 0.15, 601, 0.5), 0.8), gain(sweep(140, 40, 0.4, 0.001, 0.15), 0.9),
                              *[gain(tone(f, 1.2, 0.002, 0.5), 0.1) for f in (131, 165, 196, 247)]),
    "PianoChord": lambda: mix(*[gain(tone(f, 1.4, 0.003, 0.6), 0.12) for f in (262, 330, 392, 523)]),
    "PartyTuneA": lambda: tune([523, 0, 659, 784, 659, 0, 523, 392, 440, 0, 523, 659], 0.25, 607),
    "PartyTuneB": lambda: tune([392, 392, 0, 466, 523, 0, 466, 392, 349, 0, 392, 0, 311, 349], 0.2, 613),
    "CauldronBubble": lambda: gain(gurgle(0.8, 617, 9, 0.3), 0.6),
    "LanternBurst": lambda: mix(gain(noise_burst(0.35, 0.0005, 0.1, 619, 0.6), 0.8), gain(sweep(500, 120, 0.3, 0.001, 0.1), 0.4)),
    "SleighBells": lambda: mix(*[gain(tone(f, 0.2, 0.001, 0.08), 0.12) for _ in range(4) for f in (2637, 3520)],
                               offsets=[k // 2 * 0.12 for k in range(8)]),
    "SleighCrash": lambda: mix(gain(noise_burst(0.45, 0.0005, 0.12, 631, 0.55), 0.8), gain(sweep(160, 50, 0.35, 0.001, 0.12), 0.8),
                               *[gain(tone(f, 0.3, 0.001, 0.1), 0.08) for f in (2637, 3520)]),
    "HoHoHo": lambda: mix(*[gain(sweep(150, 110, 0.22, 0.01, 0.1, square), 0.2) for _ in range(3)], offsets=[0, 0.3, 0.6]),
    "UFOHum": lambda: mix(gain(sweep(300, 340, 0.5, 0.02, 0.6), 0.2), gain(tone(600, 0.5, 0.02, 0.6, square), 0.05)),
    "UFOBeam": lambda: mix(gain(sweep(400, 1200, 0.6, 0.02, 0.6), 0.15), gain(noise_burst(0.6, 0.05, 0.5, 641, 0.97), 0.15)),
    "BeamBombDrop": lambda: gain(sweep(1500, 400, 0.4, 0.005, 0.3), 0.2),
    "BlackHoleHum": lambda: mix(gain(tone(55, 1.0, 0.05, 1.0, square), 0.12), gain(sweep(80, 60, 1.0, 0.05, 1.0), 0.3)),
    "BlackHoleBurst": lambda: mix(gain(sweep(60, 600, 0.3, 0.005, 0.15), 0.3), gain(noise_burst(0.3, 0.005, 0.1, 643, 0.4), 0.5)),
    "DarkBlast": lambda: mix(gain(sweep(200, 50, 0.45, 0.001, 0.2), 0.8), gain(noise_burst(0.4, 0.002, 0.15, 647, 0.3), 0.6)),
    "EarthRumble": lambda: mix(gain(noise_burst(0.5, 0.01, 0.25, 653, 0.08), 0.9), gain(sweep(70, 40, 0.5, 0.01, 0.3), 0.7)),
    "SkyTwinkle": lambda: mix(*[gain(tone(f, 0.3, 0.002, 0.12), 0.15) for f in (2093, 2637, 3136)], offsets=[0, 0.08, 0.16]),
}
SOUNDS.update(SET_PIECE_SOUNDS)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in sorted(SOUNDS.items()):
        write_wav(os.path.join(folder, name + ".wav"), make())
        print(name)
    shared = os.path.join(folder, "boss", "Shared")
    os.makedirs(shared, exist_ok=True)
    for name, make in sorted(BOSS_NOISES.items()):
        write_wav(os.path.join(shared, name + ".wav"), make())
        print("boss/Shared/" + name)


if __name__ == "__main__":
    main()
