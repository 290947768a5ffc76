#!/usr/bin/env python3
"""Quiz Stage sound synthesiser.

Writes every sound of the game as a mono 16-bit WAV at 22050 Hz: the sound
effects of the sound table, the coin and key sounds of the flying currency,
and the two music loops that play layered on the audio manager's two music
sources (the show theme and its studio rhythm, the same length and tempo).

    python3 tools/synth/synth.py                 # all sounds into assets/sounds/
    python3 tools/synth/synth.py --out DIR       # somewhere else
    python3 tools/synth/synth.py --only click    # just the named sounds
    python3 tools/synth/synth.py --list          # names and clip counts

Standard library only. Every random draw comes from a generator seeded by the
sound's name, so the same script always writes the same bytes. Which clips an
effect plays and how (order, volume, pitch range, spacing, limits) is set in
the effect's settings file in assets/sounds/effects/, not here.

Index:
  [SECTION] Signals        oscillators, envelopes, noise, filters
  [SECTION] Instruments    bells, plucks, brass, claps, drums
  [SECTION] Effects        one function per sound
  [SECTION] Music          the two loops
  [SECTION] Output         WAV writing and the command line
"""
import argparse
import math
import os
import random
import struct
import sys
import wave
import zlib

RATE = 22050
TAU = 2 * math.pi


# [SECTION] Signals

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def seconds_of(x):
    return len(x) / RATE


def osc(freq, seconds, shape="sine", freq_end=None, vibrato=0.0, vibrato_hz=5.5, phase=0.0):
    """An oscillator whose pitch may glide (exponentially) from freq to freq_end."""
    n = int(seconds * RATE)
    out = [0.0] * n
    ph = phase
    ratio = (freq_end / freq) if freq_end else 1.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = freq * (ratio ** t)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vibrato_hz * i / RATE)
        ph += f / RATE
        p = ph % 1.0
        if shape == "sine":
            v = math.sin(TAU * p)
        elif shape == "triangle":
            v = 4 * abs(p - 0.5) - 1
        elif shape == "square":
            # Three odd harmonics: square enough, without harsh aliasing.
            v = (math.sin(TAU * p) + math.sin(3 * TAU * p) / 3 + math.sin(5 * TAU * p) / 5) * 0.8
        elif shape == "saw":
            v = sum(math.sin(k * TAU * p) / k for k in range(1, 7)) * 0.55
        else:
            raise ValueError(shape)
        out[i] = v
    return out


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def env(x, attack=0.005, decay=None, sustain=1.0, release=0.02, curve=1.0):
    """Attack, then either an exponential decay (decay = time to -60 dB) or a
    flat sustain; a short release at the end keeps the last sample at zero."""
    n = len(x)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = [0.0] * n
    for i in range(n):
        if i < a:
            g = (i / a) ** curve
        elif decay:
            g = 10 ** (-3 * ((i - a) / RATE) / decay)
        else:
            g = sustain
        if i >= n - r:
            g *= (n - i) / r
        out[i] = x[i] * g
    return out


def gain(x, g):
    return [v * g for v in x]


def mix(length, *parts):
    """Sums (signal, start seconds, gain) parts into a buffer of `length` seconds."""
    out = [0.0] * int(length * RATE)
    for sig, start, g in parts:
        at = int(start * RATE)
        for i, v in enumerate(sig):
            j = at + i
            if 0 <= j < len(out):
                out[j] += v * g
    return out


def lowpass(x, hz):
    """One pole: gentle, for darkening noise."""
    k = 1 - math.exp(-TAU * hz / RATE)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += k * (v - y)
        out[i] = y
    return out


def highpass(x, hz):
    lp = lowpass(x, hz)
    return [a - b for a, b in zip(x, lp)]


def bandpass(x, hz_from, hz_to=None, q=2.0):
    """State-variable band-pass whose centre glides from hz_from to hz_to (whooshes)."""
    hz_to = hz_to or hz_from
    n = len(x)
    low = band = 0.0
    damp = 1.0 / q
    out = [0.0] * n
    for i, v in enumerate(x):
        t = i / max(1, n - 1)
        fc = hz_from * (hz_to / hz_from) ** t
        f = 2 * math.sin(math.pi * min(fc, RATE / 6) / RATE)
        high = v - low - damp * band
        band += f * high
        low += f * band
        out[i] = band
    return out


def normalize(x, peak):
    top = max((abs(v) for v in x), default=0.0)
    return x if top == 0 else [v * peak / top for v in x]


def reverb(x, wet=0.2, room=0.8):
    """A small Schroeder room (four combs, two all-passes) with the tail kept."""
    tail = int(1.2 * RATE * room)
    dry = list(x) + [0.0] * tail
    combs = [(1116, 0.84), (1188, 0.83), (1277, 0.82), (1356, 0.81)]
    acc = [0.0] * len(dry)
    for delay, fb in combs:
        d = int(delay * room * RATE / 44100)
        buf = [0.0] * d
        pos = 0
        for i, v in enumerate(dry):
            y = buf[pos]
            buf[pos] = v + y * fb
            pos = (pos + 1) % d
            acc[i] += y * 0.25
    for delay in (556, 441):
        d = int(delay * RATE / 44100)
        buf = [0.0] * d
        pos = 0
        for i, v in enumerate(acc):
            b = buf[pos]
            y = -v + b
            buf[pos] = v + b * 0.5
            pos = (pos + 1) % d
            acc[i] = y
    out = [a + wet * b for a, b in zip(dry, acc)]
    # Trim the silent end of the tail.
    end = len(out)
    while end > len(x) and abs(out[end - 1]) < 1e-4:
        end -= 1
    return fade_out(out[:end], 0.03)


def fade_out(x, seconds=0.005):
    n = min(len(x), max(1, int(seconds * RATE)))
    out = list(x)
    for i in range(n):
        out[len(x) - n + i] *= (n - i) / n
    return out


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# [SECTION] Instruments

def bell(freq, seconds=1.0, bright=1.0):
    """Inharmonic partials with their own decays: chimes, dings, sparkles."""
    partials = [(1.0, 1.0, 1.0), (2.0, 0.5 * bright, 0.6), (2.76, 0.35 * bright, 0.45),
                (5.4, 0.2 * bright, 0.25), (8.93, 0.1 * bright, 0.15)]
    out = [0.0] * int(seconds * RATE)
    for ratio, amp, life in partials:
        f = freq * ratio
        if f > RATE / 2.2:
            continue
        p = env(osc(f, seconds), attack=0.002, decay=seconds * life)
        for i, v in enumerate(p):
            out[i] += v * amp
    return out


def pluck(freq, seconds, rng, damping=0.996):
    """Karplus-Strong string: bass notes and wooden plucks."""
    period = max(2, int(RATE / freq))
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    out = [0.0] * int(seconds * RATE)
    for i in range(len(out)):
        j = i % period
        nxt = buf[(i + 1) % period]
        out[i] = buf[j]
        buf[j] = damping * 0.5 * (buf[j] + nxt)
    return env(out, attack=0.001, release=0.03)


def brass(freq, seconds, rng=None):
    """Saw stack with a swelling then closing filter: fanfare notes."""
    tone = [a + b for a, b in zip(osc(freq, seconds, "saw", vibrato=0.004),
                                  osc(freq * 1.004, seconds, "saw"))]
    tone = lowpass(tone, min(4000, freq * 6))
    return env(tone, attack=0.03, sustain=0.8, release=min(0.15, seconds / 3))


def epiano(freq, seconds):
    """Sine with a struck second harmonic: the theme's chord stabs."""
    body = osc(freq, seconds)
    tine = env(osc(freq * 2, seconds), attack=0.001, decay=0.15)
    return env([a + 0.35 * b for a, b in zip(body, tine)], attack=0.003, decay=seconds * 1.5)


def click(rng, seconds=0.03, hz=3000, body=None):
    """A short filtered tick, optionally with a pitched body."""
    n = noise(seconds, rng)
    tick = env(bandpass(n, hz, q=3), attack=0.0005, decay=seconds * 0.5)
    if body:
        tick = [a + 0.6 * b for a, b in zip(tick, env(osc(body, seconds), attack=0.0005, decay=seconds * 0.6))]
    return tick


def clap(rng, centre=1200):
    """Three quick noise bursts, the way hands meet."""
    parts = []
    for k in range(3):
        burst = env(noise(0.012, rng), attack=0.0005, decay=0.01)
        parts.append((burst, k * 0.008, 1.0 - 0.2 * k))
    parts.append((env(noise(0.12, rng), attack=0.001, decay=0.08), 0.02, 0.5))
    return bandpass(mix(0.16, *parts), centre, q=1.2)


def applause(seconds, rng, density=55, swell=0.4):
    """Many claps at random times and pitches under a swell and fade."""
    out = [0.0] * int(seconds * RATE)
    count = int(density * seconds)
    claps = [clap(rng, rng.uniform(800, 2200)) for _ in range(24)]
    for _ in range(count):
        c = rng.choice(claps)
        at = int(rng.uniform(0, seconds - 0.16) * RATE)
        g = rng.uniform(0.3, 1.0)
        for i, v in enumerate(c):
            out[at + i] += v * g
    # A bed of hiss makes a crowd out of separate claps.
    bed = lowpass(noise(seconds, rng), 3000)
    n = len(out)
    for i in range(n):
        t = i / n
        shape = min(1.0, t / swell) * min(1.0, (1 - t) / 0.35)
        out[i] = (out[i] + 0.15 * bed[i]) * shape
    return out


def kick(rng):
    body = env(osc(120, 0.35, freq_end=42), attack=0.001, decay=0.3)
    return [a + 0.3 * b for a, b in zip(body, env(noise(0.35, rng), attack=0.0005, decay=0.01))]


def snare(rng):
    tone = env(osc(190, 0.2, freq_end=160), attack=0.001, decay=0.1)
    hiss = env(highpass(noise(0.2, rng), 1500), attack=0.001, decay=0.15)
    return [0.5 * a + 0.7 * b for a, b in zip(tone, hiss)]


def hat(rng, seconds=0.05):
    return env(highpass(noise(seconds, rng), 6000), attack=0.0005, decay=seconds * 0.7)


def whoosh(rng, seconds, hz_from, hz_to, q=1.5):
    air = bandpass(noise(seconds, rng), hz_from, hz_to, q)
    n = len(air)
    return [v * math.sin(math.pi * i / n) ** 1.5 for i, v in enumerate(air)]


def arpeggio(notes, step, seconds, voice=bell, gains=None):
    parts = []
    for k, note in enumerate(notes):
        g = gains[k] if gains else 1.0
        parts.append((voice(midi(note), seconds), k * step, g))
    return mix(step * len(notes) + seconds, *parts)


# [SECTION] Effects
# Each returns a list of clips (variants) for one sound.

def s_testSound(rng):
    return [reverb(normalize(arpeggio([72, 76, 79, 84], 0.09, 0.6), 0.8), 0.25)]


def s_typeSfx(rng):
    return [normalize(click(rng, 0.035, hz, body=hz / 3), 0.45) for hz in (2600, 3000, 3400)]


def s_drawSfx(rng):
    out = []
    for hz in (2200, 2800):
        scratch = bandpass(noise(0.14, rng), hz, hz * 1.3, q=2)
        out.append(normalize(env(scratch, attack=0.01, sustain=1, release=0.05), 0.35))
    return out


def s_revealLetter(rng):
    sweep = env(osc(500, 0.22, "triangle", freq_end=1400), attack=0.005, decay=0.25)
    return [normalize(mix(0.3, (sweep, 0, 0.8), (click(rng, 0.03, 2500), 0.18, 0.8)), 0.7)]


def s_timerBeep(rng):
    return [normalize(env(osc(1000, 0.12, "square"), attack=0.003, sustain=1, release=0.02), 0.3)]


def s_correct(rng):
    return [reverb(normalize(arpeggio([88, 95], 0.08, 0.5, gains=[0.8, 1.0]), 0.75), 0.2)]


def s_correctTonal(rng):
    # Rising through the pentatonic scale: consecutive right guesses climb.
    return [reverb(normalize(bell(midi(n), 0.6, bright=0.6), 0.6), 0.2) for n in (72, 74, 76, 79, 81)]


def s_incrorrect(rng):
    buzz = [a + b for a, b in zip(osc(150, 0.45, "square"), osc(156, 0.45, "square"))]
    return [normalize(env(lowpass(buzz, 1800), attack=0.005, sustain=1, release=0.08), 0.45)]


def s_blockedByOpponentsTurn(rng):
    thunk = env(osc(220, 0.15, "triangle", freq_end=150), attack=0.002, decay=0.12)
    return [normalize(thunk, 0.5)]


def s_switchSpotlight(rng):
    clunk = env(osc(90, 0.35, freq_end=60), attack=0.001, decay=0.25)
    return [normalize(mix(0.4, (clunk, 0, 1.0), (click(rng, 0.04, 1800), 0, 0.8),
                          (env(lowpass(noise(0.35, rng), 900), attack=0.01, decay=0.3), 0.02, 0.15)), 0.7)]


def s_smallBulbClick(rng):
    return [normalize(click(rng, 0.05, 4200, body=1800), 0.35)]


def s_timeIsUp(rng):
    tones = [env(osc(f, 0.25, "square"), attack=0.005, sustain=1, release=0.04) for f in (880, 660, 440)]
    return [normalize(mix(0.8, *[(t, k * 0.27, 1.0) for k, t in enumerate(tones)]), 0.35)]


def sparkle(rng, seconds, count, lo=84, hi=100):
    parts = []
    for _ in range(count):
        note = rng.randint(lo, hi)
        parts.append((bell(midi(note), 0.35, bright=0.4), rng.uniform(0, seconds - 0.35), rng.uniform(0.3, 0.8)))
    return mix(seconds, *parts)


def s_revealPuzzle(rng):
    rise = env(osc(600, 0.5, "sine", freq_end=2400), attack=0.05, decay=0.6)
    return [reverb(normalize(mix(0.9, (rise, 0, 0.3), (sparkle(rng, 0.9, 14), 0, 1.0)), 0.6), 0.3)]


def appear(rng, low, high, seconds=0.45):
    air = whoosh(rng, seconds, low, high)
    ping = env(osc(high / 2, 0.25, "triangle"), attack=0.005, decay=0.2)
    return mix(seconds + 0.1, (air, 0, 1.0), (ping, seconds * 0.6, 0.5))


def s_modeDefaultAppear(rng):
    return [normalize(appear(rng, 400, 2400), 0.6)]


def s_modeQuestionAppear(rng):
    query = arpeggio([79, 86], 0.12, 0.4, voice=lambda f, s: env(osc(f, s, "triangle"), attack=0.005, decay=0.3))
    return [reverb(normalize(mix(0.7, (appear(rng, 500, 2000, 0.3), 0, 0.6), (query, 0.15, 1.0)), 0.65), 0.2)]


def s_modeDrawingAppear(rng):
    brush = whoosh(rng, 0.35, 1200, 3500, q=2)
    return [normalize(mix(0.7, (brush, 0, 0.8), (pluck(midi(76), 0.4, rng), 0.25, 0.9)), 0.65)]


def s_modePuzzleAppear(rng):
    clacks = [(pluck(midi(n), 0.12, rng, damping=0.97), k * 0.09, 1.0) for k, n in enumerate((79, 83, 86))]
    return [normalize(mix(0.5, *clacks), 0.6)]


def s_modeDescriptionAppear(rng):
    return [normalize(whoosh(rng, 0.45, 700, 2500, q=1.0), 0.5)]


def s_modeWhatsMissingAppear(rng):
    hmm = env(osc(330, 0.6, "triangle", vibrato=0.03, vibrato_hz=7), attack=0.05, sustain=1, release=0.15)
    return [normalize(mix(0.7, (appear(rng, 400, 1500, 0.3), 0, 0.6), (hmm, 0.1, 0.8)), 0.45)]


def s_modeBreakerAppear(rng):
    thud = env(osc(80, 0.6, freq_end=45), attack=0.002, decay=0.45)
    rumble = env(lowpass(noise(0.6, rng), 300), attack=0.02, decay=0.5)
    return [normalize(mix(0.6, (thud, 0, 1.0), (rumble, 0, 0.8)), 0.75)]


def s_modeDescriptionMagnetSnap(rng):
    ring = env(osc(2400, 0.2), attack=0.0005, decay=0.12)
    return [normalize(mix(0.2, (click(rng, 0.02, 5000), 0, 1.0), (ring, 0, 0.3)), 0.55)]


def s_modeUnmaskAppear(rng):
    air = whoosh(rng, 0.5, 3000, 500)
    return [normalize(air, 0.55)]


def s_modeUnmaskFlashLight(rng):
    hum = env(osc(120, 0.35, "square"), attack=0.02, sustain=0.4, release=0.1)
    return [normalize(mix(0.4, (click(rng, 0.03, 3500, body=900), 0, 1.0), (lowpass(hum, 600), 0.02, 0.4)), 0.6)]


def s_modeFlipperAppear(rng):
    return [normalize(mix(0.5, (whoosh(rng, 0.25, 800, 2500), 0, 1.0), (whoosh(rng, 0.25, 2500, 800), 0.2, 1.0)), 0.55)]


def s_modeMissingWordAppear(rng):
    pop = env(osc(400, 0.2, "sine", freq_end=900), attack=0.002, decay=0.15)
    return [normalize(mix(0.45, (appear(rng, 600, 1800, 0.3), 0, 0.6), (pop, 0.2, 1.0)), 0.6)]


def s_modeBreakerHit(rng):
    out = []
    for base in (110, 95, 125):
        crack = env(lowpass(noise(0.25, rng), 2500), attack=0.0005, decay=0.12)
        knock = env(osc(base, 0.25, freq_end=base * 0.6), attack=0.001, decay=0.15)
        out.append(normalize(mix(0.25, (crack, 0, 0.8), (knock, 0, 1.0)), 0.7))
    return out


def s_whooshOut(rng):
    return [normalize(whoosh(rng, 0.4, 500, 3200, q=1.3), 0.55)]


def s_crownActivate(rng):
    chord = mix(1.1, *[(brass(midi(n), 0.9), 0.0, 0.6) for n in (67, 72, 76)])
    return [reverb(normalize(mix(1.2, (chord, 0, 1.0), (sparkle(rng, 1.0, 10, 88, 100), 0.2, 0.6)), 0.75), 0.25)]


def s_levelComplete(rng):
    # C, F, G, then a held C chord: a small show fanfare.
    parts = []
    steps = [((60, 64, 67, 72), 0.0, 0.22), ((65, 69, 72, 77), 0.24, 0.22), ((67, 71, 74, 79), 0.48, 0.22),
             ((72, 76, 79, 84), 0.72, 1.0)]
    for notes, start, length in steps:
        for n in notes:
            parts.append((brass(midi(n), length), start, 0.3))
    parts.append((kick(rng), 0.72, 0.6))
    return [reverb(normalize(mix(1.9, *parts), 0.8), 0.25)]


def s_levelCompleteApplause(rng):
    return [normalize(applause(3.0, rng, density=70), 0.6)]


def s_lettersExplosion(rng):
    out = []
    for start in (900, 700):
        pop = env(osc(start, 0.2, "sine", freq_end=start / 4), attack=0.001, decay=0.12)
        burst = env(bandpass(noise(0.2, rng), 2000, 600, q=1), attack=0.001, decay=0.1)
        out.append(normalize(mix(0.25, (pop, 0, 0.8), (burst, 0, 1.0)), 0.5))
    return out


def s_confettiExplosion(rng):
    bang = env(lowpass(noise(0.2, rng), 1500), attack=0.0005, decay=0.12)
    crackle = []
    for _ in range(25):
        crackle.append((click(rng, 0.02, rng.uniform(2500, 6000)), rng.uniform(0.05, 0.7), rng.uniform(0.2, 0.6)))
    return [normalize(mix(0.85, (bang, 0, 1.0), *crackle), 0.7)]


def s_chestOpen(rng):
    latch = click(rng, 0.04, 1500, body=400)
    creak = env(bandpass(osc(180, 0.4, "saw", freq_end=320, vibrato=0.05, vibrato_hz=23), 800, q=2),
                attack=0.05, sustain=1, release=0.1)
    return [normalize(mix(0.6, (latch, 0, 1.0), (latch, 0.05, 0.7), (creak, 0.12, 0.5)), 0.7)]


def s_chestShake(rng):
    rattles = [(click(rng, 0.03, rng.uniform(1200, 2200), body=300), k * 0.055, 1.0 - 0.08 * k) for k in range(7)]
    return [normalize(mix(0.45, *rattles), 0.6)]


def s_chestBestPrize(rng):
    run = arpeggio([72, 76, 79, 84, 88, 91], 0.07, 0.7)
    chord = mix(1.2, *[(brass(midi(n), 0.7), 0.0, 0.4) for n in (72, 76, 79)])
    return [reverb(normalize(mix(1.3, (run, 0, 1.0), (chord, 0.42, 0.6)), 0.8), 0.25)]


def s_chestRoomOpen(rng):
    swell = env(lowpass(osc(110, 1.0, "saw", freq_end=220), 900), attack=0.4, sustain=1, release=0.3)
    return [reverb(normalize(mix(1.1, (swell, 0, 0.6), (whoosh(rng, 0.8, 300, 2000), 0.1, 0.8),
                                 (bell(midi(84), 0.6), 0.5, 0.5)), 0.7), 0.3)]


def s_keyRefill(rng):
    jingle = [(bell(midi(rng.randint(93, 100)), 0.3, bright=1.2), k * 0.05, 0.7) for k in range(6)]
    return [normalize(mix(0.6, *jingle), 0.6)]


def s_genderSelect(rng):
    shimmer = sparkle(rng, 0.8, 12, 79, 96)
    pad = env(osc(midi(67), 0.8, "triangle"), attack=0.2, sustain=0.6, release=0.3)
    return [reverb(normalize(mix(0.8, (shimmer, 0, 1.0), (pad, 0, 0.3)), 0.6), 0.3)]


def s_spectatorsApplaude(rng):
    return [normalize(applause(2.5, rng, density=55), 0.55)]


def s_click(rng):
    return [normalize(click(rng, 0.04, 3200, body=1200), 0.5)]


def s_preclick(rng):
    return [normalize(click(rng, 0.03, 2000, body=700), 0.35)]


def s_unlockAccessoryFlyIn(rng):
    rise = env(osc(300, 0.6, "triangle", freq_end=1200), attack=0.05, sustain=1, release=0.15)
    return [normalize(mix(0.75, (whoosh(rng, 0.6, 400, 2600), 0, 0.9), (rise, 0, 0.35)), 0.6)]


def s_unlockAccessoryAfterAd(rng):
    pop = env(osc(300, 0.15, "sine", freq_end=700), attack=0.001, decay=0.12)
    return [reverb(normalize(mix(1.0, (click(rng, 0.04, 1500, body=350), 0, 0.8), (pop, 0.05, 0.8),
                                 (sparkle(rng, 0.9, 12), 0.1, 0.9)), 0.7), 0.3)]


def s_barFill(rng):
    return [normalize(env(osc(1500, 0.04, "triangle"), attack=0.001, decay=0.03), 0.3)]


def s_slotMachineTick(rng):
    return [normalize(click(rng, 0.035, hz, body=hz / 2.5), 0.45) for hz in (2400, 2700)]


def s_slotMachineCellSelected(rng):
    return [reverb(normalize(bell(midi(84), 0.5), 0.7), 0.2)]


def s_slotMachineInitialSpin(rng):
    ticks = []  # the ratchet clicks come faster as the reels speed up
    t = 0.0
    while t < 0.75:
        ticks.append((click(rng, 0.02, 2600), t, 0.7))
        t += 0.09 * (1 - t)
    motor = env(lowpass(osc(60, 0.8, "saw", freq_end=140), 500), attack=0.1, sustain=1, release=0.1)
    return [normalize(mix(0.85, (motor, 0, 0.5), *ticks), 0.6)]


def s_slotMachineBackSpin(rng):
    motor = env(lowpass(osc(140, 0.5, "saw", freq_end=50), 500), attack=0.02, sustain=1, release=0.1)
    ticks = [(click(rng, 0.02, 2200), k * 0.06 + 0.004 * k * k, 0.6) for k in range(6)]
    return [normalize(mix(0.55, (motor, 0, 0.5), *ticks), 0.55)]


def s_slotMachineUnlockedPopup(rng):
    run = arpeggio([76, 79, 84, 88], 0.08, 0.6)
    coins = [(coin(rng, 1.0 + 0.1 * k), 0.35 + 0.07 * k, 0.5) for k in range(4)]
    return [reverb(normalize(mix(1.1, (run, 0, 1.0), *coins), 0.75), 0.25)]


def s_slotMachineAppear(rng):
    coins = [(coin(rng, rng.uniform(0.9, 1.2)), rng.uniform(0, 0.4), 0.5) for _ in range(5)]
    return [normalize(mix(0.75, (whoosh(rng, 0.4, 600, 2500), 0, 0.7), *coins), 0.6)]


def coin(rng, pitch=1.0):
    """Two quick high partials: the classic pick-up ding."""
    a = env(osc(1976 * pitch, 0.08, "square"), attack=0.001, sustain=1, release=0.01)
    b = env(osc(2637 * pitch, 0.3, "square"), attack=0.001, decay=0.25)
    return lowpass(mix(0.38, (a, 0, 0.5), (b, 0.07, 0.5)), 6000)


def s_coinSpawn(rng):
    return [normalize(env(osc(900, 0.1, "sine", freq_end=1800), attack=0.002, decay=0.09), 0.35)]


def s_coinCount(rng):
    return [normalize(coin(rng, p), 0.4) for p in (1.0, 1.06, 1.12)]


def s_keySpawn(rng):
    return [normalize(bell(midi(91), 0.25, bright=1.3), 0.4)]


def s_keyCount(rng):
    return [normalize(mix(0.4, (bell(midi(96), 0.3, bright=1.3), 0, 1.0), (bell(midi(100), 0.3), 0.06, 0.8)), 0.45)]


# [SECTION] Music

BPM = 120
BEAT = 60.0 / BPM
BARS = 8
LOOP = BARS * 4 * BEAT  # 16 s

CHORDS = [(60, 64, 67), (57, 60, 64), (57, 60, 65), (55, 59, 62)] * 2   # C, Am, F, G
ROOTS = [48, 45, 41, 43] * 2
MELODY = [  # (beat, beats, note)
    (0, 1, 72), (1, 0.5, 76), (1.5, 0.5, 79), (2, 1, 76), (3, 1, 72),
    (4, 1, 76), (5, 0.5, 74), (5.5, 0.5, 72), (6, 2, 69),
    (8, 0.5, 69), (8.5, 0.5, 72), (9, 1, 77), (10, 0.5, 76), (10.5, 0.5, 74), (11, 1, 72),
    (12, 1.5, 74), (13.5, 0.5, 71), (14, 2, 67),
    (16, 1, 72), (17, 0.5, 76), (17.5, 0.5, 79), (18, 2, 84),
    (20, 1, 81), (21, 0.5, 79), (21.5, 0.5, 76), (22, 2, 72),
    (24, 1, 77), (25, 0.5, 76), (25.5, 0.5, 74), (26, 1, 72), (27, 1, 74),
    (28, 1, 71), (29, 1, 74), (30, 1, 79), (31, 0.5, 74), (31.5, 0.5, 71),
]


def place_looped(buf, sig, start, g):
    """Adds a note into the loop; what rings past the end comes round to the start."""
    at = int(start * RATE)
    n = len(buf)
    for i, v in enumerate(sig):
        buf[(at + i) % n] += v * g


def loop_reverb(x, wet):
    """Reverb over two passes of the loop, keeping the second, so the tail wraps too."""
    wet_twice = reverb(x + x, wet=wet)
    return wet_twice[len(x):2 * len(x)]


def music_show_theme(rng):
    buf = [0.0] * int(LOOP * RATE)
    for bar in range(BARS):
        t0 = bar * 4 * BEAT
        for k in range(4):  # off-beat stabs keep the show bouncing
            for n in CHORDS[bar]:
                place_looped(buf, epiano(midi(n), 0.3), t0 + (k + 0.5) * BEAT, 0.12)
        for k, step in enumerate((0, 12, 7, 12)):
            place_looped(buf, pluck(midi(ROOTS[bar] + step), BEAT * 0.9, rng, damping=0.993), t0 + k * BEAT, 0.45)
    for beat, beats, note in MELODY:
        lead = env(osc(midi(note), beats * BEAT * 0.95, "square", vibrato=0.006), attack=0.01, sustain=0.8,
                   release=0.05)
        place_looped(buf, lowpass(lead, 3500), beat * BEAT, 0.22)
    return [normalize(loop_reverb(buf, 0.18), 0.7)]


def music_studio_rhythm(rng):
    buf = [0.0] * int(LOOP * RATE)
    k_, s_ = kick(rng), snare(rng)
    hats = [hat(rng) for _ in range(4)]
    for bar in range(BARS):
        t0 = bar * 4 * BEAT
        place_looped(buf, k_, t0, 0.9)
        place_looped(buf, k_, t0 + 2 * BEAT, 0.9)
        if bar % 2 == 1:
            place_looped(buf, k_, t0 + 2.75 * BEAT, 0.6)
        place_looped(buf, s_, t0 + BEAT, 0.6)
        place_looped(buf, s_, t0 + 3 * BEAT, 0.6)
        for e in range(8):
            place_looped(buf, rng.choice(hats), t0 + e * BEAT / 2, 0.35 if e % 2 else 0.18)
        for e in range(16):  # a soft shaker under it all
            place_looped(buf, hat(rng, 0.03), t0 + e * BEAT / 4, 0.06)
        if bar == BARS - 1:  # a short tom fill leads back round
            for j, f in enumerate((220, 180, 150, 120)):
                tom = env(osc(f, 0.2, freq_end=f * 0.7), attack=0.001, decay=0.15)
                place_looped(buf, tom, t0 + (3 + j * 0.25) * BEAT, 0.5)
        for k in (1, 3):  # claps double the snare
            place_looped(buf, clap(rng, 1500), t0 + k * BEAT, 0.25)
    return [normalize(loop_reverb(buf, 0.1), 0.7)]


# [SECTION] Output

SOUNDS = {name[2:]: fn for name, fn in globals().items() if name.startswith("s_")}
SOUNDS["music_show_theme"] = music_show_theme
SOUNDS["music_studio_rhythm"] = music_studio_rhythm


def file_names(name, count):
    return [f"{name}.wav"] if count == 1 else [f"{name}_{k + 1}.wav" for k in range(count)]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Writes the game's sounds as WAV files.")
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "sounds"))
    parser.add_argument("--only", nargs="*", default=None, help="names of the sounds to write")
    parser.add_argument("--list", action="store_true", help="print the names and clip counts")
    args = parser.parse_args(argv)

    names = args.only if args.only else sorted(SOUNDS)
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        print("unknown sounds: " + ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(args.out, exist_ok=True)
    for name in names:
        clips = SOUNDS[name](random.Random(zlib.crc32(name.encode())))
        files = file_names(name, len(clips))
        if args.list:
            print(f"{name}: {', '.join(files)}")
            continue
        for file, clip in zip(files, clips):
            # Loops already join end to start; everything else must end at rest.
            write_wav(os.path.join(args.out, file), clip if name.startswith("music_") else fade_out(clip))
        print(f"{name}: {len(clips)} clip(s), {sum(seconds_of(c) for c in clips):.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
