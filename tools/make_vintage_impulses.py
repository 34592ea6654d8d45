#!/usr/bin/env python3
"""Writes the impulse responses of the seven vintage styles to resources/impulses/.

Each style runs the input through impulse A (the device) and then impulse B (its
output stage or the space it plays into):

  style 1  one   + dis  console channel (low lift, presence, soft top) into an
                        output transformer (a phase turn at 9 kHz)
  style 2  two   + cn   tube microphone preamp (low cut, warm low mids, forward
                        presence, rounded top, a phase turn at 250 Hz) into a dark
                        stone echo chamber
  style 3  three + sen  cassette deck (head bump, nasal mids, dull top, slow
                        phase) through a small speaker in a booth: the lo-fi style
  style 4  four  + dc   tube preamp (low-mid warmth, presence, soft top) in a
                        small wooden live room
  style 5  five  + dis  15 ips tape machine (head bump, low cut, gentle top roll-off,
                        record/playback phase) into an output transformer
  style 6  six   + sen  tube power stage (thin lows, presence, soft top) through
                        the same speaker and booth: the amp style
  style 7  seven + cn   7.5 ips broadcast tape (a resonant low cut, forward mids,
                        dark top, tape phase) into the dark echo chamber

The two channels of a stereo impulse differ a little (a trimmed filter or
phase turn, another seed for a space), so a mono source comes out slightly
wide. Every response is minimum phase apart from gentle first-order all-pass
phase turns, with its main energy at the first sample, so blending it with the
dry signal does not comb.

Loudness: the convolution normalises each impulse to a fixed energy after
resampling it to the processing rate, and the style's make-up gain is fixed,
so the spectral shape alone sets the loudness. Each pair keeps the integrated
loudness (BS.1770) of audio-band pink noise and of mastered music within
1.5 dB of the input at 44.1, 48 and 96 kHz. Music carries most of its loudness
between 40 and 300 Hz, pink noise above 2 kHz: a low lift makes music louder
and a dark top makes pink noise quieter, so the low lifts stay small and the
dark styles carry a presence lift below their top cut. A band-limited impulse
gains about 3 dB at 96 kHz from that normalisation, so every 96 kHz impulse A
carries a short burst just below its Nyquist frequency whose energy offsets
the gain. The burst is inaudible: the resampler removes it at lower rates,
and at 96 kHz impulse B keeps what is left of it 30 dB or more below the
output.

Lengths: the convolution's cost grows with them. The longer device impulses
end once less than -90 dB of their energy is left, the booth and the wooden
room once less than -70 dB is; the echo chamber keeps its 0.73 s, since a
shorter tail would be heard in its 0.9 s decay.

Deterministic: every noise source has a fixed seed. Python 3 standard library.
Usage: make_vintage_impulses.py [output directory]
"""

import math
import pathlib
import random
import struct
import sys
import wave


class Biquad:
    """Second-order section, direct form I, coefficients normalised by a0."""

    def __init__(self, b0, b1, b2, a0, a1, a2):
        self.b = (b0 / a0, b1 / a0, b2 / a0)
        self.a = (a1 / a0, a2 / a0)

    def process(self, x):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        x1 = x2 = y1 = y2 = 0.0
        out = []
        for v in x:
            y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out.append(y)
        return out


def _rbj(fs, f0, q):
    w = 2.0 * math.pi * f0 / fs
    return math.cos(w), math.sin(w) / (2.0 * q)


def lowpass(fs, f0, q=0.7071):
    c, alpha = _rbj(fs, f0, q)
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha)


def highpass(fs, f0, q=0.7071):
    c, alpha = _rbj(fs, f0, q)
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha)


def peak(fs, f0, q, gain_db):
    c, alpha = _rbj(fs, f0, q)
    a = 10.0 ** (gain_db / 40.0)
    return Biquad(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a)


def _shelf(fs, f0, gain_db, sign):
    a = 10.0 ** (gain_db / 40.0)
    c, alpha = _rbj(fs, f0, 0.7071)
    k = 2.0 * math.sqrt(a) * alpha
    return Biquad(a * ((a + 1) - sign * (a - 1) * c + k),
                  2 * sign * a * ((a - 1) - sign * (a + 1) * c),
                  a * ((a + 1) - sign * (a - 1) * c - k),
                  (a + 1) + sign * (a - 1) * c + k,
                  -2 * sign * ((a - 1) + sign * (a + 1) * c),
                  (a + 1) + sign * (a - 1) * c - k)


def low_shelf(fs, f0, gain_db):
    return _shelf(fs, f0, gain_db, 1.0)


def high_shelf(fs, f0, gain_db):
    return _shelf(fs, f0, gain_db, -1.0)


def lowpass1(fs, f0):
    k = math.tan(math.pi * f0 / fs)
    return Biquad(k, k, 0.0, 1 + k, k - 1, 0.0)


def highpass1(fs, f0):
    k = math.tan(math.pi * f0 / fs)
    return Biquad(1.0, -1.0, 0.0, 1 + k, k - 1, 0.0)


def allpass1(fs, f0):
    """First-order all-pass: 90 degrees of phase turn at f0."""
    k = math.tan(math.pi * f0 / fs)
    c = (k - 1) / (k + 1)
    return Biquad(c, 1.0, 0.0, 1.0, c, 0.0)


def run(x, stages):
    for stage in stages:
        x = stage.process(x)
    return x


def impulse(frames):
    return [1.0] + [0.0] * (frames - 1)


def fade_out(x, length):
    """Raised-cosine fade over the last `length` samples."""
    n = len(x)
    for i in range(length):
        x[n - length + i] *= 0.5 * (1.0 + math.cos(math.pi * (i + 1) / length))
    return x


def energy(x):
    return sum(v * v for v in x)


def add_ultrasonic_burst(x, ratio):
    """Adds a Hann-windowed burst at the Nyquist frequency with `ratio` times the
    energy of x."""
    length = 64
    burst = [(-1.0) ** i * math.sin(math.pi * (i + 0.5) / length) ** 2 for i in range(length)]
    scale = math.sqrt(ratio * energy(x) / energy(burst))
    for i, v in enumerate(burst):
        x[i] += scale * v
    return x


def device(fs, frames, stages, fade, ultrasonic=0.0):
    """Impulse response of a chain of filters, faded at its end."""
    x = fade_out(run(impulse(frames), stages), fade)
    return add_ultrasonic_burst(x, ultrasonic) if ultrasonic > 0.0 else x


def space(fs, frames, seed, t60, bright_hz, dark_hz, onset_ms, reflections, tail_db, stages):
    """A space heard through `stages`: the direct sound at the first sample, a few
    early reflections (delay in ms, gain) and a diffuse tail that decays over t60
    seconds and darkens from bright_hz to dark_hz. tail_db sets the energy of
    reflections and tail against the direct sound."""
    rng = random.Random(seed)
    decay = 6.9078 / (t60 * fs)
    onset = onset_ms * fs / 1000.0
    late = [rng.gauss(0.0, 1.0) * math.exp(-decay * n) * (1.0 - math.exp(-n / onset))
            for n in range(frames)]
    for ms, gain in reflections:
        late[int(ms * fs / 1000.0)] += gain
    y1 = y2 = 0.0
    for n in range(frames):
        fc = dark_hz + (bright_hz - dark_hz) * math.exp(-3.0 * n / (t60 * fs))
        a = 1.0 - math.exp(-2.0 * math.pi * fc / fs)
        y1 += a * (late[n] - y1)
        y2 += a * (y1 - y2)
        late[n] = y2
    scale = math.sqrt(10.0 ** (tail_db / 10.0) / energy(late))
    x = [v * scale for v in late]
    x[0] += 1.0
    return fade_out(run(x, stages), frames // 10)


# Impulses A: the devices, at 96 kHz.

def console(fs=96000, frames=1668):
    def channel(trim):
        return device(fs, frames, [
            highpass1(fs, 14.0),
            low_shelf(fs, 110.0, 2.0 + trim),
            peak(fs, 300.0, 0.7, 0.5),
            peak(fs, 3400.0, 0.7, 3.5 - trim),
            high_shelf(fs, 10000.0, -4.5),
            lowpass(fs, 32000.0, 0.6),
        ], 200, ultrasonic=3.6)
    return [channel(0.0), channel(0.15)]


def tube_mic_preamp(fs=96000, frames=2560):
    def channel(trim):
        return device(fs, frames, [
            highpass(fs, 90.0, 0.7),
            peak(fs, 200.0, 0.7, 1.0 + trim),
            peak(fs, 2500.0, 1.5, 5.0),
            lowpass(fs, 4800.0 - 200.0 * trim, 0.7),
            lowpass(fs, 4800.0 - 200.0 * trim, 0.7),
            allpass1(fs, 250.0),
        ], 512, ultrasonic=3.2)
    return [channel(0.0), channel(1.0)]


def cassette_deck(fs=96000, frames=5120):
    def channel(trim):
        return device(fs, frames, [
            highpass(fs, 38.0, 0.8),
            peak(fs, 85.0, 1.1, 1.0),
            peak(fs, 600.0, 0.7, 1.0),
            peak(fs, 2500.0, 1.0, 5.0),
            high_shelf(fs, 4000.0, -3.0),
            lowpass(fs, 7000.0, 0.9),
            allpass1(fs, 300.0),
            allpass1(fs, 12000.0 - 1500.0 * trim),
        ], 1024, ultrasonic=3.0)
    return [channel(0.0), channel(1.0)]


def tube_preamp(fs=96000, frames=3008):
    def channel(trim):
        return device(fs, frames, [
            highpass1(fs, 22.0),
            peak(fs, 220.0, 0.7, 1.0 + trim),
            peak(fs, 1600.0, 1.0, -1.0),
            peak(fs, 3000.0, 1.0, 4.0),
            lowpass1(fs, 8000.0),
            lowpass(fs, 26000.0, 0.6),
        ], 500, ultrasonic=2.4)
    return [channel(0.0), channel(0.3)]


def tape_15ips(fs=96000, frames=9216):
    def channel(trim):
        return device(fs, frames, [
            highpass(fs, 22.0, 0.9),
            peak(fs, 60.0, 1.3, 2.0),
            peak(fs, 140.0, 1.6, -1.2),
            peak(fs, 300.0, 0.7, 0.5),
            peak(fs, 3000.0, 1.0, 2.0),
            high_shelf(fs, 7000.0, -4.5),
            lowpass(fs, 16000.0, 0.6),
            allpass1(fs, 180.0),
            allpass1(fs, 16000.0 - 1500.0 * trim),
        ], 1536, ultrasonic=3.8)
    return [channel(0.0), channel(1.0)]


def tube_power_stage(fs=96000, frames=162):
    def channel(trim):
        return device(fs, frames, [
            low_shelf(fs, 150.0, -1.5),
            peak(fs, 3000.0, 1.0, 4.0 + trim),
            lowpass(fs, 17000.0, 0.9),
        ], 40, ultrasonic=3.0)
    return [channel(0.0), channel(0.3)]


def tape_7ips(fs=96000, frames=4096):
    def channel(trim):
        return device(fs, frames, [
            highpass(fs, 100.0, 0.9),
            peak(fs, 50.0, 1.0, 1.5),
            peak(fs, 500.0, 0.8, -2.0),
            peak(fs, 2500.0, 1.0, 5.0),
            lowpass(fs, 4500.0, 0.7),
            lowpass(fs, 4500.0, 0.7),
            allpass1(fs, 140.0),
            allpass1(fs, 9000.0 - 1000.0 * trim),
        ], 1024, ultrasonic=3.2)
    return [channel(0.0), channel(1.0)]


# Impulses B: output stages and spaces.

def output_transformer(fs=48000, frames=58):
    def channel(trim):
        return device(fs, frames, [
            lowpass(fs, 17000.0 - 300.0 * trim, 0.8),
            allpass1(fs, 9000.0),
        ], 12)
    return [channel(0.0), channel(1.0)]


def echo_chamber(fs=48000, frames=35221):
    def channel(seed, offset_ms):
        reflections = [(7.0 + offset_ms, 0.5), (13.0 - offset_ms, -0.4),
                       (21.0 + offset_ms, 0.35), (29.0, -0.3)]
        return space(fs, frames, seed, t60=0.9, bright_hz=5000.0, dark_hz=1200.0,
                     onset_ms=15.0, reflections=reflections, tail_db=-6.0,
                     stages=[highpass1(fs, 20.0), lowpass(fs, 9000.0, 0.7)])
    return [channel(701, 0.0), channel(702, 1.3)]


def speaker_booth(fs=44100, frames=13440):
    reflections = [(2.1, 0.45), (3.7, -0.3), (5.9, 0.25)]
    return [space(fs, frames, 601, t60=0.3, bright_hz=4000.0, dark_hz=1500.0,
                  onset_ms=4.0, reflections=reflections, tail_db=-12.0,
                  stages=[highpass(fs, 65.0, 0.9),
                          peak(fs, 2400.0, 1.4, 3.0),
                          lowpass(fs, 5500.0, 0.7),
                          lowpass(fs, 7000.0, 0.6)])]


def wooden_room(fs=96000, frames=43200):
    def channel(seed, offset_ms):
        reflections = [(3.9 + offset_ms, 0.55), (8.2 - offset_ms, 0.4),
                       (12.5 + offset_ms, -0.3), (17.0, 0.25)]
        return space(fs, frames, seed, t60=0.45, bright_hz=9000.0, dark_hz=2500.0,
                     onset_ms=8.0, reflections=reflections, tail_db=-10.0,
                     stages=[lowpass1(fs, 18000.0)])
    return [channel(401, 0.0), channel(402, 0.7)]


IMPULSES = {
    "one.wav": (96000, console),
    "two.wav": (96000, tube_mic_preamp),
    "three.wav": (96000, cassette_deck),
    "four.wav": (96000, tube_preamp),
    "five.wav": (96000, tape_15ips),
    "six.wav": (96000, tube_power_stage),
    "seven.wav": (96000, tape_7ips),
    "dis.wav": (48000, output_transformer),
    "cn.wav": (48000, echo_chamber),
    "sen.wav": (44100, speaker_booth),
    "dc.wav": (96000, wooden_room),
}


def write_wav(path, rate, channels):
    """24-bit PCM, peak at -1 dBFS."""
    peak_level = max(abs(v) for ch in channels for v in ch)
    scale = 10.0 ** (-1.0 / 20.0) * 8388607.0 / peak_level
    frames = bytearray()
    for frame in zip(*channels):
        for v in frame:
            frames += struct.pack("<i", int(round(v * scale)))[:3]
    with wave.open(str(path), "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(3)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


def main():
    here = pathlib.Path(__file__).resolve().parent
    target = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "resources" / "impulses"
    target.mkdir(parents=True, exist_ok=True)
    for name, (rate, make) in IMPULSES.items():
        write_wav(target / name, rate, make())


if __name__ == "__main__":
    main()
