/*
 * Runs GET requests on a background thread and delivers their answers when Poll() is called. Get()
 * starts the Worker if need be and submits a Job that holds a weak reference to the request's
 * slot. The Worker's loop drives the transfers through one libcurl multi handle and moves ended
 * jobs to a list, which Poll() empties into the slots that still exist. A request that was
 * submitted therefore never becomes done without a Poll().
 */
#include "platform/web/curl_web_client.h"

#include "platform/web/curl_transfer.h"

#include <fmt/core.h>

#include <atomic>
#include <list>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace fangrove {
namespace {

struct Answer {
    std::optional<std::string> error;
    std::string text;
};

/// Where an answer is delivered. The request owns it, and only the main thread looks inside.
using AnswerSlot = std::optional<Answer>;

class AwaitedRequest final : public WebRequest {
public:
    // Until the slot is filled, Error() and Text() give empty results, so a missing error means
    // success only once this is true.
    bool IsDone() const override { return slot->has_value(); }
    std::optional<std::string> Error() const override { return slot->value_or(Answer()).error; }
    std::string Text() const override { return slot->value_or(Answer()).text; }

    const std::shared_ptr<AnswerSlot> slot = std::make_shared<AnswerSlot>();
};

struct Job {
    std::string url;
    /// Expires when the request is abandoned.
    std::weak_ptr<AnswerSlot> slot;
    std::unique_ptr<CurlTransfer> transfer;
    std::optional<Answer> answer;

    // Without a "?", find gives npos and the whole URL is the resource. "a?x=1" and "a?x=2" both
    // give "a". The view points into url, so it is valid only while the job stays where it is.
    std::string_view Resource() const { return std::string_view(url).substr(0, url.find('?')); }
};

// Turns HttpError into an answer, since an exception that left the worker's thread would end the
// program. Dividing by 100 accepts 200 to 299: 204 gives 2, but 404 gives 4 and becomes "HTTP
// status 404".
Answer AnswerOf(CurlTransfer& transfer, CURLcode result) {
    try {
        HttpReply reply = transfer.Finish(result);
        // Redirects have been followed, so any that is left over leads nowhere.
        if (reply.status / 100 != 2)
            return {.error = fmt::format("HTTP status {}", reply.status)};
        return {.text = std::move(reply.body)};
    } catch (const HttpError& error) {
        return {.error = error.what()};
    }
}

} // namespace

class CurlWebClient::Worker {
public:
    explicit Worker(HttpOptions options) : options(std::move(options)), thread([this] { Run(); }) {}

    ~Worker() {
        // The flag is set before the wake-up, so that the loop sees it as soon as its poll
        // returns. Joining here keeps the members alive until Run() has ended.
        stopping = true;
        Wake();
        thread.join();
    }

    void Submit(Job job) {
        {
            // The inner block releases the mutex before Wake(), which locks it again and would
            // otherwise deadlock.
            const std::scoped_lock lock(mutex);
            submitted.push_back(std::move(job));
        }
        Wake();
    }

    std::list<Job> TakeAnswered() {
        const std::scoped_lock lock(mutex);
        return std::exchange(answered, {});
    }

private:
    void Wake() {
        const std::scoped_lock lock(mutex);
        // Null until the thread has run OpenMulti(). A wake-up skipped then loses nothing, because
        // the loop checks stopping and takes up submitted jobs before its first sleep.
        if (multi)
            Curl().multi_wakeup(multi.get());
    }

    void Run() {
        // Submitting and stopping cut the sleep short, but abandoning a request does not, so this
        // bounds how long its transfer goes on unnoticed.
        constexpr int longestSleepMs = 1000;
        OpenMulti();
        while (!stopping) {
            AdvanceTransfers();
            TradeJobs();
            StartTransfers();
            Curl().multi_poll(multi.get(), nullptr, 0, longestSleepMs, nullptr);
        }
        for (Job& job : jobs)
            EndTransfer(job);
    }

    void OpenMulti() {
        CURLM* opened = Curl().multi_init();
        // Wake() reads the pointer from another thread, so it is published under the lock.
        const std::scoped_lock lock(mutex);
        multi.reset(opened);
    }

    void AdvanceTransfers() {
        int count = 0;
        Curl().multi_perform(multi.get(), &count);
        // The handle stays in the multi until TradeJobs(), because removing it would invalidate
        // the message still being read.
        while (const CURLMsg* message = Curl().multi_info_read(multi.get(), &count))
            for (Job& job : jobs)
                if (job.transfer && job.transfer->Easy() == message->easy_handle)
                    job.answer = AnswerOf(*job.transfer, message->data.result);
    }

    /// Hands over the jobs that are at an end, and takes up the new ones.
    void TradeJobs() {
        std::list<Job> ended;
        for (auto next = jobs.begin(); next != jobs.end();) {
            // The iterator moves on first, since splicing takes this node into another list.
            // Transfers are ended before the lock is taken, so Get() and Poll() never wait for
            // libcurl's cleanup.
            const auto job = next++;
            if (job->answer || job->slot.expired()) {
                EndTransfer(*job);
                ended.splice(ended.end(), jobs, job);
            }
        }
        const std::scoped_lock lock(mutex);
        answered.splice(answered.end(), ended);
        jobs.splice(jobs.end(), submitted);
    }

    void StartTransfers() {
        // The oldest job of each resource claims it, even when already running. With a?1, a?2 and
        // b in the list, a?1 and b start, and a?2 waits until a?1 has left.
        std::set<std::string_view> busy;
        for (Job& job : jobs)
            if (busy.insert(job.Resource()).second && !job.transfer)
                StartTransfer(job);
    }

    void StartTransfer(Job& job) {
        try {
            job.transfer = std::make_unique<CurlTransfer>(HttpRequest{.url = job.url}, options,
                                                          CurlTransfer::Redirects::Follow);
            Curl().multi_add_handle(multi.get(), job.transfer->Easy());
        } catch (const HttpError& error) {
            job.answer = Answer{.error = error.what()};
            // Makes the coming poll return at once, so that the failure is handed over in the next
            // round and not after a full sleep.
            Wake();
        }
    }

    void EndTransfer(Job& job) {
        // The handle must leave the multi before the reset frees it.
        if (job.transfer)
            Curl().multi_remove_handle(multi.get(), job.transfer->Easy());
        job.transfer.reset();
    }

    const HttpOptions options;
    std::atomic<bool> stopping = false;

    /// Guards the next three, and is never held while libcurl works.
    std::mutex mutex;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, Curl().multi_cleanup};
    std::list<Job> submitted;
    std::list<Job> answered;

    /// The thread's own, oldest first.
    std::list<Job> jobs;
    // Declared last, so that everything Run() uses is initialized before the thread starts.
    std::thread thread;
};

CurlWebClient::CurlWebClient(HttpOptions options) : options(std::move(options)) {}

CurlWebClient::~CurlWebClient() = default;

std::unique_ptr<WebRequest> CurlWebClient::Get(const std::string& url) {
    auto request = std::make_unique<AwaitedRequest>();
    try {
        // Constructing the Worker loads libcurl on the calling thread. If that fails, worker stays
        // null, this request is returned already done with the error, and the next Get() tries
        // again.
        if (!worker)
            worker = std::make_unique<Worker>(options);
    } catch (const HttpError& error) {
        *request->slot = Answer{.error = error.what()};
        return request;
    }
    worker->Submit({.url = url, .slot = request->slot});
    return request;
}

void CurlWebClient::Poll() {
    if (!worker)
        return;
    // A job that ended without an answer did so because its slot had expired, so lock() fails and
    // it is dropped.
    for (Job& job : worker->TakeAnswered())
        if (const auto slot = job.slot.lock())
            *slot = std::move(job.answer);
}

} // namespace fangrove
