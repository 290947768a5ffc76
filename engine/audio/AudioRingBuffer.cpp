/*
 * Passes stereo frames between two threads through counters that only grow; the slot is the
 * counter modulo the capacity. Write and Read each load their own counter relaxed and the other
 * side's with acquire, copy what fits, then publish. Neither blocks: a full or empty ring just
 * gives a short count.
 */
#include "engine/audio/AudioRingBuffer.h"

#include <algorithm>

namespace engine {

AudioRingBuffer::AudioRingBuffer(std::size_t capacityFrames)
    : capacity_(std::max<std::size_t>(1, capacityFrames)), data_(capacity_ * 2, 0.f) {}

std::size_t AudioRingBuffer::Available() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

std::size_t AudioRingBuffer::Write(const float* stereo, std::size_t frames) {
    const std::size_t w = written_.load(std::memory_order_relaxed);
    const std::size_t r = read_.load(std::memory_order_acquire);
    // w - r is the fill level: with capacity 8, w 10 and r 5, three frames still fit.
    const std::size_t n = std::min(frames, capacity_ - (w - r));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = (w + i) % capacity_;
        data_[2 * at] = stereo[2 * i];
        data_[2 * at + 1] = stereo[2 * i + 1];
    }
    // Stored after the copy, so a reader that sees the new count also sees the samples.
    written_.store(w + n, std::memory_order_release);
    return n;
}

std::size_t AudioRingBuffer::Read(float* stereo, std::size_t frames) {
    const std::size_t r = read_.load(std::memory_order_relaxed);
    const std::size_t w = written_.load(std::memory_order_acquire);
    const std::size_t n = std::min(frames, w - r);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = (r + i) % capacity_;
        stereo[2 * i] = data_[2 * at];
        stereo[2 * i + 1] = data_[2 * at + 1];
    }
    read_.store(r + n, std::memory_order_release);
    return n;
}

void AudioRingBuffer::Drain() { read_.store(written_.load(std::memory_order_acquire), std::memory_order_release); }

}  // namespace engine
