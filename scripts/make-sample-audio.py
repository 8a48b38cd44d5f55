#!/usr/bin/env python3
"""Writes the sample sound clips of data/Resources/Audios: short 8-bit mono PCM .wav
files of a plain tone; only their lengths matter to the headless game."""
import math
import struct
from pathlib import Path

RATE = 4000
CLIPS = {"button": (0.25, 880), "bg_Win": (1.0, 660), "bg": (2.0, 220), "bg_chapter01": (2.0, 330),
         "Unlock": (1.0, 523), "bg_Lose": (1.0, 196), "MC_ShamateSkill": (0.5, 740),
         "Turn_fruit": (0.1, 988), "Turn_Table": (0.5, 587), "Get_Reward": (0.5, 784)}

out = Path(__file__).resolve().parent.parent / "data" / "Resources" / "Audios"
out.mkdir(parents=True, exist_ok=True)
for name, (seconds, tone) in CLIPS.items():
    samples = bytes(int(128 + 60 * math.sin(2 * math.pi * tone * i / RATE)) for i in range(int(RATE * seconds)))
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples
    (out / f"{name}.wav").write_bytes(b"RIFF" + struct.pack("<I", len(body)) + body)
    print(f"{name}.wav: {seconds} s")
