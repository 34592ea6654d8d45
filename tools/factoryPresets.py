"""The default preset bank, slot by slot: name, intent, and the settings that
differ from the parameter defaults. tools/makePresetBank.py turns it into
resources/presets/presets.xml.

Settings are keyed by parameter ID and given in real units, as the parameter
table's ranges are: Hz for frequencies, dB for gains, ms for the delay time
and the chorus delay, percent for amounts, Hz for the LFO rates and "Speed"
(SizeID), radians for "Chorus Stereo", 0..2 for the waveshapes (0 sine,
1 saw, 2 triangle) and the chorus filter type (0 off, 1 high-pass, 2 low-pass).
Reminders: SizeID is the rate of the Speed LFO, HighShelfID the moving
shelf's frequency and SpeedID its mix; TheSauceID is the final dry/wet.

Extra keys:
  "DP", "DN"   saturator curve of the positive / negative half-wave, 0..7:
               0 quadratic, 1 hard, 2 soft, 3 tube, 4 erf, 5 tanh,
               6 Langevin, 7 knee
  "vintage"    vintage style 0..7 (0 off)
Levels: every preset keeps the integrated loudness (BS.1770) of pink noise
and of mastered music within 2 dB of its input, so that comparing it with the
dry sound is fair. The saturator's output gains (DPPOSTID, DNPOSTID) set most
presets' level; a preset without the saturator that loses level in its chorus
mix takes it back with a broad EQ bell. Music carries most of its loudness
below 300 Hz and pink noise above 2 kHz, so a steep low cut or a big high lift
moves the two apart: the presets keep those within reach of both.

A division text in place of a number for delayTimeID, SizeID or CLFO1ID..
CLFO3ID turns that control's tempo sync on (PBPM, DBPM, lfo1bpm..lfo3bpm) and
sets its knob to the middle of the knob range that picks the division; the
delay's and the Speed LFO's texts are stored as PBPMDisplay / DBPMDisplay.
"""

DEFAULT = ("DEFAULT", "the parameter defaults: the signal passes untouched", {})
RANDOM = ("RANDOM...", "random slot: a load mixes the effects of drawn presets", {})
USER = ("USER", "empty user slot, at the defaults", {})

# Slots 1 to 24, the first page.
PAGE_ONE = [
    ("APEX", "mix-bus lift: tight lows, forward presence, soft-clip glue and a touch of air", {
        "eqOverallID": 100, "EQHPFID": 30, "EQLFCID": 80, "EQLQID": 0.7, "EQLGID": 2,
        "EQ1FCID": 250, "EQ1QID": 1.0, "EQ1GID": -2, "EQ2FCID": 3000, "EQ2QID": 0.8, "EQ2GID": 3,
        "EQHFCID": 10000, "EQHQID": 0.7, "EQHGID": 2,
        "distOverallID": 60, "DP": 5, "DN": 5, "DPREGAINID": 6, "DPPOSTID": -5.5, "DNPOSTID": -5.5,
        "verbOverallID": 8, "VSIZEID": 20, "VDECAYID": 25,
        "SpeedID": 20, "HighShelfID": 12000,
    }),
    ("BIG TIME", "arena: enormous bright plate, quarter-note echoes, wide chorus", {
        "verbOverallID": 45, "VSIZEID": 100, "VDECAYID": 80, "VPREID": 15, "VDAMPID": 30,
        "VEARLYMIXID": 70, "VBANDPASSID": 80,
        "delayTimeID": "1/4", "delayFeedbackID": 35, "delayOverallID": 20,
        "chorusOverallID": 25, "CDelayID": 12, "CDepthID": 50, "CLFO1ID": 0.4, "CLFO2ID": 0.6,
        "CLFO3ID": 0.25, "CSTEREOID": 0.5,
        "eqOverallID": 100, "EQHPFID": 40, "EQLFCID": 90, "EQLQID": 0.7, "EQLGID": 2,
        "distOverallID": 100, "DP": 5, "DN": 5, "DPPOSTID": 6, "DNPOSTID": 6,
    }),
    ("CALIBUR", "a blade's edge: hard-clipped upper mids and a cutting presence peak", {
        "eqOverallID": 100, "EQHPFID": 80, "EQ2FCID": 2500, "EQ2QID": 1.5, "EQ2GID": 5,
        "EQLPFID": 12000,
        "distOverallID": 70, "DP": 1, "DN": 1, "DPREGAINID": 10, "DPPOSTID": -8, "DNPOSTID": -8,
        "verbOverallID": 10, "VSIZEID": 20, "VDECAYID": 30, "VDAMPID": 20,
    }),
    ("CLAY", "soft and malleable: tube-rounded lows, rolled-off top, short warm room", {
        "eqOverallID": 100, "EQLFCID": 200, "EQLQID": 0.7, "EQLGID": 1.5, "EQ3FCID": 3000,
        "EQ3GID": -1.5, "EQLPFID": 8000,
        "distOverallID": 80, "DP": 3, "DN": 3, "DTUBEQID": 2, "DCHARID": 3, "DPPOSTID": 7,
        "DNPOSTID": 7,
        "verbOverallID": 15, "VSIZEID": 25, "VDECAYID": 30, "VDAMPID": 80,
        "vintage": 5,
    }),
    ("DIAMOND", "crystalline top: an air lift that glints with the Speed LFO, bright reflections", {
        "eqOverallID": 100, "EQHPFID": 30, "EQHFCID": 8000, "EQHQID": 0.7, "EQHGID": 2.5,
        "EQ3FCID": 12000, "EQ3QID": 2, "EQ3GID": 3,
        "SizeID": 0.3, "HighShelfID": 7000, "SpeedID": 35,
        "chorusOverallID": 15, "CDelayID": 4, "CLFO1ID": 1.5, "CW1ID": 2, "CSTEREOID": 0.8,
        "verbOverallID": 18, "VSIZEID": 45, "VDAMPID": 10, "VEARLYMIXID": 30, "VBANDPASSID": 100,
        "EQ1FCID": 1000, "EQ1QID": 0.1, "EQ1GID": 1,
    }),
    ("VORL", "the signature: three-LFO swirl, the moving shelf in tempo, a lush plate", {
        "chorusOverallID": 40, "CDelayID": 8, "CLFO1ID": 0.4, "CLFO2ID": 1.3, "CW2ID": 2,
        "CLFO3ID": "1/2", "CSTEREOID": 0.6,
        "SizeID": "Whole", "HighShelfID": 4000, "SpeedID": 40,
        "verbOverallID": 25, "VSIZEID": 65, "VDECAYID": 60,
        "distOverallID": 30, "DP": 5, "DN": 5, "DPREGAINID": 4, "DPPOSTID": 5.5, "DNPOSTID": 5.5,
        "vintage": 1,
    }),
    ("DROP", "dub drop: dark dotted-eighth echoes falling into a filtered space", {
        "eqOverallID": 100, "EQLFCID": 100, "EQLQID": 0.7, "EQLGID": 3, "EQLPFID": 8000,
        "distOverallID": 100, "DP": 2, "DN": 2, "DPPOSTID": 4, "DNPOSTID": 4,
        "delayTimeID": "1/8 DOTTED", "delayFeedbackID": 55, "delayOverallID": 35,
        "verbOverallID": 20, "VDAMPID": 80, "VBANDPASSID": 30, "VSIZEID": 60,
    }),
    ("EXILE", "banished far off: thin, inverted-feedback triplet echoes in a distant hall", {
        "eqOverallID": 100, "EQHPFID": 120, "EQLPFID": 7000, "EQ1FCID": 1200, "EQ1QID": 0.5, "EQ1GID": 4,
        "distOverallID": 100, "DP": 5, "DN": 5, "DPPOSTID": 6, "DNPOSTID": 6,
        "delayTimeID": "1/4 TRIPLET", "delayFeedbackID": -55, "delayOverallID": 40,
        "verbOverallID": 30, "VPREID": 30, "VSIZEID": 80, "VDECAYID": 65,
        "TheSauceID": 85,
    }),
    ("FROST", "crisp and cold: thin bright highs, glassy short reverb full of reflections", {
        "eqOverallID": 100, "EQHPFID": 60, "EQLFCID": 250, "EQLQID": 0.7, "EQLGID": -2,
        "EQHFCID": 6000, "EQHQID": 0.7, "EQHGID": 3,
        "distOverallID": 100, "DP": 1, "DN": 1, "DPPOSTID": 4, "DNPOSTID": 4,
        "verbOverallID": 30, "VSIZEID": 35, "VDECAYID": 40, "VDAMPID": 0, "VEARLYMIXID": 25,
        "VBANDPASSID": 100,
        "chorusOverallID": 15, "CDelayID": 2, "CLFO1ID": 6, "CW1ID": 2,
    }),
    ("FROZEN", "time stands still: a near-endless plate, slow shelf drift, the tail in front", {
        "verbOverallID": 75, "VSIZEID": 100, "VDECAYID": 100, "VDENSITYID": 80, "VDAMPID": 60,
        "VEARLYMIXID": 100, "VBANDPASSID": 60,
        "SizeID": 0.1, "HighShelfID": 3000, "SpeedID": 30,
        "eqOverallID": 100, "EQHPFID": 100,
        "distOverallID": 100, "DP": 5, "DN": 5, "DPPOSTID": -0.6, "DNPOSTID": -0.6,
        "chorusOverallID": 20, "CDelayID": 20, "CLFO1ID": 0.1, "CLFO2ID": 0.15,
    }),
    ("ICE", "hard and slippery: erf-smoothed bright edge over a tight, cold room", {
        "distOverallID": 50, "DP": 4, "DN": 4, "DPREGAINID": 10, "DPPOSTID": -3, "DNPOSTID": -3,
        "eqOverallID": 100, "EQ3FCID": 5000, "EQ3QID": 2, "EQ3GID": 4, "EQHPFID": 90,
        "verbOverallID": 25, "VSIZEID": 15, "VDECAYID": 35, "VDAMPID": 0, "VBANDPASSID": 90,
        "chorusOverallID": 20, "CDelayID": 1, "CSTEREOID": 1.2, "CLFO1ID": 0.8,
    }),
    ("INFINITE", "endless: quarter-note echoes that barely fade, inside a vast hall", {
        "delayTimeID": "1/4", "delayFeedbackID": 85, "delayOverallID": 25,
        "verbOverallID": 50, "VSIZEID": 100, "VDECAYID": 100, "VPREID": 20, "VDAMPID": 40,
        "chorusOverallID": 15, "CDelayID": 15, "CLFO1ID": 0.2,
        "distOverallID": 100, "DP": 5, "DN": 5, "DPPOSTID": 4.5, "DNPOSTID": 4.5,
    }),
    ("LO-FI", "worn cassette: the cassette style, a dull narrow band, crunch and wow", {
        "vintage": 3,
        "eqOverallID": 100, "EQHPFID": 60, "EQLPFID": 5000, "EQ1FCID": 1000, "EQ1GID": 2,
        "distOverallID": 60, "DP": 0, "DN": 0, "DPREGAINID": 3, "DPPOSTID": -2.5, "DNPOSTID": -2.5,
        "DPOSTCUTOFFID": 4500,
        "chorusOverallID": 50, "CDelayID": 4, "CDepthID": 60, "CLFO1ID": 0.6, "CLFO2ID": 5,
        "CW2ID": 2, "CLFO3ID": 0.3,
    }),
    ("MAGIC", "fairy dust: shimmering triple-LFO chorus on the highs, sparkling shelf, starry tail", {
        "chorusOverallID": 50, "CDelayID": 15, "CLFO1ID": 0.25, "CLFO2ID": 3.3, "CW2ID": 2,
        "CLFO3ID": 7, "CW3ID": 1, "CSTEREOID": 1.2, "CTYPEID": 1, "CFCID": 2000,
        "SizeID": 5, "HighShelfID": 9000, "SpeedID": 40,
        "verbOverallID": 30, "VSIZEID": 70, "VDECAYID": 70, "VDAMPID": 20,
        "distOverallID": 100, "DP": 5, "DN": 5, "DPPOSTID": 6.5, "DNPOSTID": 6.5,
    }),
    ("OPEN UP", "lifts the veil: scooped mud, wide air, gentle stereo spread", {
        "eqOverallID": 100, "EQ1FCID": 350, "EQ1GID": -3, "EQHFCID": 9000, "EQHQID": 0.7,
        "EQHGID": 6, "EQLFCID": 60, "EQLQID": 0.7, "EQLGID": 3,
        "chorusOverallID": 20, "CDelayID": 1.5, "CSTEREOID": 0.4, "CLFO1ID": 0.3,
        "verbOverallID": 12, "VDAMPID": 10, "VBANDPASSID": 90,
    }),
    ("OPPOSE", "opposites collide: different curves per half-wave, a phase-inverted chorus", {
        "distOverallID": 70, "DP": 1, "DN": 6, "DPREGAINID": 8, "DNPOSTID": 6, "DPPOSTID": -6,
        "chorusOverallID": 45, "CDelayID": 6, "CSTEREOID": 3.14, "CLFO1ID": 0.15,
        "eqOverallID": 100, "EQHPFID": 60,
    }),
    ("SAVE ME", "a plea from afar: vocal presence, long half-note echo, a big pre-delayed plate", {
        "eqOverallID": 100, "EQHPFID": 120, "EQ2FCID": 3000, "EQ2GID": 3, "EQ1FCID": 300,
        "EQ1GID": -2,
        "delayTimeID": "1/2", "delayFeedbackID": 40, "delayOverallID": 25,
        "verbOverallID": 40, "VPREID": 40, "VSIZEID": 85, "VDECAYID": 75, "VDAMPID": 40,
        "distOverallID": 100, "DP": 5, "DN": 5, "DPREGAINID": 2, "DPPOSTID": 4, "DNPOSTID": 4,
    }),
    ("SPICE", "hot and zesty: tube-driven mids with a quick chorus shimmer", {
        "distOverallID": 70, "DP": 3, "DN": 2, "DTUBEQID": 3, "DCHARID": 4, "DPREGAINID": 6,
        "DPPOSTID": 2,
        "eqOverallID": 100, "EQ2FCID": 1500, "EQ2GID": 3,
        "chorusOverallID": 25, "CDelayID": 5, "CDepthID": 30, "CLFO1ID": 4,
        "DNPOSTID": -3,
    }),
    ("STARLIGHT", "twinkling night sky: sixteenth echoes through a bright wide plate, a racing shelf", {
        "delayTimeID": "1/16", "delayFeedbackID": 45, "delayOverallID": 20,
        "SizeID": "1/8", "HighShelfID": 8000, "SpeedID": 45,
        "verbOverallID": 45, "VSIZEID": 90, "VDECAYID": 80, "VDAMPID": 5, "VBANDPASSID": 100,
        "chorusOverallID": 20, "CDelayID": 10, "CLFO1ID": 0.2, "CSTEREOID": 1.0,
        "distOverallID": 100, "DP": 4, "DN": 4, "DPPOSTID": 4, "DNPOSTID": 4,
    }),
    ("SUPRA", "larger than life: thick low shelf, erf-saturated mids, wide chorus, short slap", {
        "eqOverallID": 100, "EQLFCID": 90, "EQLQID": 0.7, "EQLGID": 4, "EQ2FCID": 2000,
        "EQ2GID": 2,
        "distOverallID": 50, "DP": 4, "DN": 4, "DPREGAINID": 8, "DPPOSTID": -2.5, "DNPOSTID": -2.5,
        "chorusOverallID": 30, "CDelayID": 10, "CSTEREOID": 1.0, "CLFO1ID": 0.5,
        "delayTimeID": 90, "delayFeedbackID": 10, "delayOverallID": 15,
        "vintage": 4,
    }),
    ("TORN", "ripped apart: brutal clipping against a rectifying tube half, a jagged notch", {
        "distOverallID": 100, "DP": 1, "DN": 3, "DPREGAINID": 11, "DTUBEQID": 5, "DCHARID": 8,
        "DPPOSTID": -6, "DNPOSTID": 0, "DPOSTCUTOFFID": 9000,
        "eqOverallID": 100, "EQHPFID": 80, "EQ1FCID": 800, "EQ1QID": 3, "EQ1GID": -8,
    }),
    ("TUNDRA", "vast and barren: a thin signal in a huge dark space, wind in the slow shelf", {
        "eqOverallID": 100, "EQHPFID": 150, "EQLPFID": 9000,
        "verbOverallID": 55, "VSIZEID": 100, "VDECAYID": 85, "VDAMPID": 75, "VBANDPASSID": 40,
        "VPREID": 40,
        "distOverallID": 100, "DP": 5, "DN": 5, "DPPOSTID": 5, "DNPOSTID": 5,
        "SizeID": 0.15, "HighShelfID": 3500, "SpeedID": 35,
    }),
    ("TURN AROUND", "spins the image: chorus wet path swapped, LFOs and shelf turning in tempo", {
        "chorusOverallID": 60, "CDelayID": 10, "CSTEREOID": 1.5708, "CLFO1ID": "1/4",
        "CLFO2ID": "Whole", "CW2ID": 2, "CLFO3ID": "1/2",
        "SizeID": "Whole", "HighShelfID": 3000, "SpeedID": 50,
        "verbOverallID": 15,
        "eqOverallID": 100, "EQ1FCID": 300, "EQ1QID": 0.1, "EQ1GID": 3,
    }),
    ("808", "boom: deep sub shelf, tube thickness, soft-clipped punch, dark top", {
        "eqOverallID": 100, "EQLFCID": 60, "EQLQID": 0.8, "EQLGID": 9, "EQLPFID": 8000,
        "EQ1FCID": 400, "EQ1GID": -3,
        "distOverallID": 60, "DP": 2, "DN": 3, "DTUBEQID": 1, "DCHARID": 2, "DPPOSTID": -2.3,
        "DNPOSTID": 5.7,
    }),
]

# Slots 26 to 49, the second page.
PAGE_TWO = [
    ("LUCID", "clear and dreamy: clean presence, airy shelf, a long transparent plate", {
        "eqOverallID": 100, "EQ3FCID": 4000, "EQ3GID": 2, "EQHFCID": 12000, "EQHQID": 0.7,
        "EQHGID": 3,
        "verbOverallID": 30, "VSIZEID": 75, "VDECAYID": 55, "VDAMPID": 15, "VEARLYMIXID": 60,
        "VBANDPASSID": 90,
        "chorusOverallID": 10, "CDelayID": 12, "CLFO1ID": 0.3,
        "distOverallID": 100, "DP": 1, "DN": 1, "DPPOSTID": 3, "DNPOSTID": 3,
    }),
    ("WARM", "a blanket: soft-and-tube drive, low-mid lift, a closed top, a small cosy room", {
        "distOverallID": 70, "DP": 2, "DN": 3, "DTUBEQID": 1, "DCHARID": 2, "DPPOSTID": 2,
        "DNPOSTID": 7,
        "eqOverallID": 100, "EQ1FCID": 250, "EQ1QID": 0.7, "EQ1GID": 3, "EQLPFID": 9000,
        "EQHFCID": 6000, "EQHQID": 0.7, "EQHGID": -3,
        "verbOverallID": 12, "VSIZEID": 30, "VDECAYID": 35, "VDAMPID": 70,
    }),
    ("BROKEN", "something snapped: knee-crushed band, stuttering 1/32 echoes, warbling pitch", {
        "distOverallID": 90, "DP": 7, "DN": 1, "DPREGAINID": 6, "DPPOSTID": 7, "DNPOSTID": -9,
        "eqOverallID": 100, "EQHPFID": 80, "EQLPFID": 5000,
        "delayTimeID": "1/32", "delayFeedbackID": 70, "delayOverallID": 40,
        "chorusOverallID": 40, "CDelayID": 3, "CLFO1ID": 12, "CW1ID": 1,
    }),
    ("DISTANT", "far away: band-limited and dark, pushed back by pre-delay and a wet room", {
        "eqOverallID": 100, "EQHPFID": 200, "EQLPFID": 4000,
        "verbOverallID": 65, "VPREID": 25, "VSIZEID": 70, "VDECAYID": 60, "VDAMPID": 60,
        "VEARLYMIXID": 30,
        "distOverallID": 100, "DP": 5, "DN": 5, "DPPOSTID": 7, "DNPOSTID": 7,
        "DPOSTCUTOFFID": 5000,
    }),
    ("LEAD", "solo lead: driven mids, dotted-eighth delay, a medium plate behind", {
        "distOverallID": 80, "DP": 0, "DN": 0, "DPREGAINID": 7, "DPPOSTID": -7,
        "DNPOSTID": -7,
        "eqOverallID": 100, "EQHPFID": 100, "EQ2FCID": 1200, "EQ2GID": 4, "EQLPFID": 9000,
        "delayTimeID": "1/8 DOTTED", "delayFeedbackID": 35, "delayOverallID": 25,
        "verbOverallID": 20, "VSIZEID": 55,
    }),
    ("DANCE THE NIGHT", "club pump: eighth-note shelf pulse, quarter echoes, punchy lows", {
        "SizeID": "1/8", "HighShelfID": 5000, "SpeedID": 70,
        "delayTimeID": "1/4", "delayFeedbackID": 30, "delayOverallID": 20,
        "eqOverallID": 100, "EQLFCID": 80, "EQLQID": 0.7, "EQLGID": 4,
        "chorusOverallID": 20, "CDelayID": 6, "CLFO1ID": "1/4",
    }),
    ("CONFUSED", "which way is up: clashing LFO waves, inverted echoes, a rotated image", {
        "chorusOverallID": 60, "CDelayID": 20, "CLFO1ID": 0.7, "CW1ID": 1, "CLFO2ID": 3.1,
        "CW2ID": 2, "CLFO3ID": 6.3, "CSTEREOID": 2.5,
        "delayTimeID": 333, "delayFeedbackID": -40, "delayOverallID": 25,
        "SizeID": 2.7, "HighShelfID": 1500, "SpeedID": 40,
        "eqOverallID": 100, "EQ1FCID": 150, "EQ1QID": 0.7, "EQ1GID": 4,
        "distOverallID": 100, "DP": 1, "DN": 1, "DPPOSTID": 2, "DNPOSTID": 2,
    }),
    ("TOO BRIGHT", "deliberately over the top: a big high lift, harsh presence, bright clip", {
        "eqOverallID": 100, "EQHFCID": 5000, "EQHQID": 0.7, "EQHGID": 3.5, "EQ2FCID": 3500,
        "EQ2GID": 4, "EQHPFID": 60,
        "distOverallID": 40, "DP": 1, "DN": 1, "DPREGAINID": 6, "DPPOSTID": -11, "DNPOSTID": -11,
        "HighShelfID": 8000, "SpeedID": 20,
    }),
    ("THE GOOD STUFF", "finished-record polish: tape style, tanh glue, balanced EQ, a touch of plate", {
        "vintage": 5,
        "distOverallID": 40, "DP": 5, "DN": 5, "DPREGAINID": 4,
        "eqOverallID": 100, "EQLFCID": 100, "EQLQID": 0.7, "EQLGID": 1.5, "EQ1FCID": 250,
        "EQ1GID": -1.5, "EQHFCID": 10000, "EQHQID": 0.7, "EQHGID": 2.5,
        "verbOverallID": 10, "VSIZEID": 30, "VDECAYID": 35,
        "DPPOSTID": -2, "DNPOSTID": -2,
    }),
    ("THE OTHER ROOM", "through the wall: a closed top, boomy low mids, a muffled room", {
        "eqOverallID": 100, "EQLPFID": 2000, "EQ1FCID": 150, "EQ1GID": 2,
        "distOverallID": 100, "DP": 2, "DN": 2, "DPPOSTID": 4.5, "DNPOSTID": 4.5, "EQHPFID": 40,
        "verbOverallID": 35, "VSIZEID": 30, "VDECAYID": 45, "VDAMPID": 90, "VBANDPASSID": 15,
        "VEARLYMIXID": 40,
    }),
    ("GENERATOR", "power-plant hum: buzzing rectified drive, saw-driven chorus, whirring shelf", {
        "distOverallID": 70, "DP": 3, "DN": 1, "DTUBEQID": 4, "DCHARID": 8, "DPREGAINID": 10,
        "DPPOSTID": -2.8, "DNPOSTID": -16.8,
        "chorusOverallID": 40, "CDelayID": 3, "CDepthID": 40, "CLFO1ID": 20, "CW1ID": 1,
        "CLFO2ID": 20, "CW2ID": 1, "CLFO3ID": 10,
        "SizeID": 12, "HighShelfID": 4000, "SpeedID": 55,
    }),
    ("VINTAGE WARMTH", "old tube preamp in a wooden room: style 4, tube drive, softened highs", {
        "vintage": 4,
        "distOverallID": 50, "DP": 3, "DN": 3, "DTUBEQID": 2, "DCHARID": 2.5, "DPPOSTID": 4.5,
        "DNPOSTID": 4.5,
        "eqOverallID": 100, "EQHFCID": 9000, "EQHQID": 0.7, "EQHGID": -3, "EQLFCID": 120,
        "EQLQID": 0.7, "EQLGID": 2,
    }),
    ("SILICONE", "smooth and glossy: erf polish, silky air, a slick stereo chorus", {
        "distOverallID": 50, "DP": 4, "DN": 4, "DPREGAINID": 6, "DPPOSTID": -3, "DNPOSTID": -3,
        "eqOverallID": 100, "EQHFCID": 14000, "EQHQID": 0.5, "EQHGID": 3, "EQ2FCID": 2500,
        "EQ2QID": 1.5, "EQ2GID": -2,
        "chorusOverallID": 20, "CDelayID": 7, "CLFO1ID": 0.3, "CSTEREOID": 0.3,
    }),
    ("WARNING", "alarm bells: a piercing resonant peak, a siren shelf, aggressive clipping", {
        "eqOverallID": 100, "EQ2FCID": 1800, "EQ2QID": 4, "EQ2GID": 6, "EQHPFID": 40,
        "distOverallID": 80, "DP": 1, "DN": 1, "DPREGAINID": 10, "DPPOSTID": -11.5, "DNPOSTID": -11.5,
        "SizeID": 6, "HighShelfID": 1800, "SpeedID": 25,
    }),
    ("LO-FI 2", "crunchy sampler: the amp-and-booth style, low post cutoff, shaky pitch", {
        "vintage": 6,
        "distOverallID": 70, "DP": 0, "DN": 2, "DPREGAINID": 4, "DPOSTCUTOFFID": 6000,
        "DPPOSTID": -3.5,
        "eqOverallID": 100, "EQHPFID": 150, "EQLPFID": 6000,
        "chorusOverallID": 40, "CDelayID": 6, "CDepthID": 40, "CLFO1ID": 1.5, "CLFO2ID": 0.4,
        "DNPOSTID": 1,
    }),
    ("SPECIFIC", "surgical: narrow cuts at the trouble spots and one precise presence bump", {
        "eqOverallID": 100, "EQHPFID": 35, "EQLPFID": 18000, "EQ1FCID": 250, "EQ1QID": 5,
        "EQ1GID": -6, "EQ2FCID": 3150, "EQ2QID": 3, "EQ2GID": 3, "EQ3FCID": 6500, "EQ3QID": 5,
        "EQ3GID": -5,
    }),
    ("BUTTERFLY", "fluttering wings: quick triangle LFOs on a short high-passed chorus, shelf flicker", {
        "chorusOverallID": 45, "CDelayID": 3, "CDepthID": 50, "CLFO1ID": 7, "CW1ID": 2,
        "CLFO2ID": 9, "CW2ID": 2, "CLFO3ID": 11, "CW3ID": 2, "CSTEREOID": 0.8, "CTYPEID": 1,
        "CFCID": 1500,
        "SizeID": 9, "HighShelfID": 6000, "SpeedID": 25,
        "eqOverallID": 100, "EQHPFID": 30,
        "distOverallID": 100, "DP": 1, "DN": 1, "DPPOSTID": 3, "DNPOSTID": 3, "EQHFCID": 10000, "EQHQID": 0.7, "EQHGID": 1,
    }),
    ("MEMORIES", "faded recollection: broadcast tape, slow wow, dark half-note echoes, a hazy hall", {
        "vintage": 7,
        "chorusOverallID": 35, "CDelayID": 8, "CDepthID": 70, "CLFO1ID": 0.3, "CTYPEID": 2,
        "CFCID": 3000,
        "eqOverallID": 100, "EQLPFID": 7000, "EQHPFID": 80,
        "delayTimeID": "1/2", "delayFeedbackID": 45, "delayOverallID": 20,
        "verbOverallID": 35, "VDAMPID": 70, "VSIZEID": 75, "VDECAYID": 65,
        "distOverallID": 100, "DP": 5, "DN": 5, "DPREGAINID": 4, "DPPOSTID": 3, "DNPOSTID": 3,
    }),
    ("TAKEN", "something sinister: low-mid dread, a dark resonant hall, slow inverted echoes", {
        "eqOverallID": 100, "EQHPFID": 40, "EQ1FCID": 400, "EQ1GID": 3, "EQHFCID": 4000,
        "EQHQID": 0.7, "EQHGID": -8, "EQLPFID": 8000,
        "distOverallID": 50, "DP": 6, "DN": 6, "DPREGAINID": 12, "DPPOSTID": 6, "DNPOSTID": 6,
        "verbOverallID": 45, "VSIZEID": 90, "VDECAYID": 85, "VDAMPID": 85, "VDENSITYID": 85,
        "delayTimeID": 700, "delayFeedbackID": -50, "delayOverallID": 20,
    }),
    ("CLEAR", "clean and honest: a gentle low cut, a touch of presence and air", {
        "eqOverallID": 100, "EQHPFID": 30, "EQ3FCID": 4000, "EQ3QID": 0.7, "EQ3GID": 1.5,
        "EQHFCID": 12000, "EQHQID": 0.7, "EQHGID": 1.5,
        "verbOverallID": 6, "VSIZEID": 20, "VDECAYID": 20,
    }),
    ("OLD", "gramophone: tube-mic style into stone, a narrow horn band, tube grit, wobble", {
        "vintage": 2,
        "eqOverallID": 100, "EQHPFID": 120, "EQLPFID": 5000, "EQ2FCID": 1500, "EQ2QID": 0.7, "EQ2GID": 4,
        "distOverallID": 50, "DP": 3, "DN": 0, "DTUBEQID": 2, "DCHARID": 5, "DPPOSTID": 6, "DPOSTCUTOFFID": 5500,
        "chorusOverallID": 40, "CDelayID": 2, "CDepthID": 30, "CLFO1ID": 0.5,
    }),
    ("DOTS", "dotted rhythm: crisp dotted-sixteenth repeats, a shelf pulsing on dotted eighths", {
        "delayTimeID": "1/16 DOTTED", "delayFeedbackID": 55, "delayOverallID": 40,
        "SizeID": "1/8 DOTTED", "HighShelfID": 7000, "SpeedID": 40,
        "eqOverallID": 100, "EQHPFID": 60,
        "distOverallID": 100, "DP": 1, "DN": 1, "DPPOSTID": 1.5, "DNPOSTID": 1.5,
    }),
    ("NOT RIGHT", "uncanny: a detuned chorus fighting itself, an inverted wet path, triplet echo", {
        "chorusOverallID": 50, "CDelayID": 25, "CLFO1ID": 0.13, "CW1ID": 1, "CSTEREOID": 3.0,
        "delayTimeID": "1/8 TRIPLET", "delayFeedbackID": -30, "delayOverallID": 25,
        "distOverallID": 40, "DP": 0, "DN": 7, "DNPOSTID": 10, "DPPOSTID": 6,
    }),
    ("WILD", "everything at once: heavy drive, racing chorus and shelf, wild echoes, big verb", {
        "distOverallID": 80, "DP": 0, "DN": 1, "DPREGAINID": 9, "DPPOSTID": -4.5,
        "DNPOSTID": -0.5,
        "chorusOverallID": 50, "CDelayID": 5, "CLFO1ID": 15, "CW1ID": 1,
        "delayTimeID": "1/16", "delayFeedbackID": 75, "delayOverallID": 35,
        "verbOverallID": 40, "VSIZEID": 80, "VDECAYID": 80,
        "SizeID": "1/16", "HighShelfID": 5000, "SpeedID": 50,
        "vintage": 1,
    }),
]


def slots():
    """The 76 slots in slot order."""
    return ([DEFAULT] + PAGE_ONE + [RANDOM] + PAGE_TWO + [RANDOM]
            + [USER] * 24 + [RANDOM])
