# Moves pitch and formants separately. A plain pitch shift would sound like a man on a fast tape.
form Change gender
    sentence Source
    sentence Target
    positive Formant_ratio 1.2
    positive Median_pitch 200
    positive Pitch_range 1
endform

random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: source$
# Leaves room for the raised formants and for the peaks of the resynthesis.
Resample: 32000, 50
Scale peak: 0.5
Change gender: 65, 260, formant_ratio, median_pitch, pitch_range, 1
Save as WAV file: target$
